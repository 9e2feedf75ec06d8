package com.plomvik.local;

import com.plomvik.local.Workers.Lane;
import com.plomvik.server.MessageServer;
import com.plomvik.server.RemoteServer;
import com.plomvik.server.SampleFriends;
import com.plomvik.server.ScoreServer;
import com.plomvik.server.ScoreTable;
import com.plomvik.server.Server;
import java.nio.file.Path;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * Everything that stands in for the outside services during one run of the game. The classes that the game calls
 * have only static methods, and find their state here.
 */
public final class Services {
    private static volatile Services current;

    public final boolean sandbox;
    public final String salt;
    /** Where scores and messages go; empty while they stay on this computer. */
    public final String serverAddress;
    public final Workers workers = new Workers(this::notice);
    public final Account account;
    public final Achievements achievements;
    public final ScoreTable leaderboards;
    public final Server scoreServer;
    public final Server messageServer;

    private final Links links;
    private final Queue<String> notices = new ConcurrentLinkedQueue<>();

    private Services(Path data, String defaultSalt, String scoreDigits, boolean sandbox, boolean openLinks) {
        Settings settings = new Settings(data);
        this.sandbox = sandbox;
        salt = settings.salt(defaultSalt);
        serverAddress = sandbox ? "" : settings.serverAddress();
        account = new Account(data.resolve("account.properties"), settings.playerName());
        achievements = new Achievements(data.resolve("achievements.properties"));
        links = new Links(openLinks && !sandbox ? settings.linkOpener() : null, this::notice);

        // The sandbox has a store of its own, so that its friends never meet real ones.
        Path store = sandbox ? data.resolve("sandbox") : settings.store();
        leaderboards = new ScoreTable(store.resolve("leaderboards.properties"));
        ScoreTable scores = new ScoreTable(store.resolve("scores.properties"));
        Server localScores = new ScoreServer(scores, salt, scoreDigits);
        MessageServer localMessages = new MessageServer(store.resolve("messages.properties"), salt);

        if (sandbox) {
            SampleFriends friends = new SampleFriends(localMessages);
            workers.run(Lane.SCORES, () -> friends.join(scores));
            workers.run(Lane.LOCAL, () -> friends.join(leaderboards));
            scoreServer = localScores;
            messageServer = query -> {
                friends.writeTo(account.id());
                return localMessages.ask(query);
            };
        } else if (serverAddress.isEmpty()) {
            scoreServer = localScores;
            messageServer = localMessages;
        } else {
            scoreServer = new RemoteServer(serverAddress + "/", settings.serverTimeout());
            messageServer = new RemoteServer(serverAddress + "/messages.php", settings.serverTimeout());
        }
    }

    public static Services start(
            Path data, String defaultSalt, String scoreDigits, boolean sandbox, boolean openLinks) {
        current = new Services(data, defaultSalt, scoreDigits, sandbox, openLinks);
        return current;
    }

    public static Services get() {
        return current;
    }

    /** Tells the player something where a phone would open a screen of its own. */
    public void notice(String text) {
        notices.add(text);
    }

    public String takeNotice() {
        return notices.poll();
    }

    public void openLink(String url) {
        workers.run(Lane.LINKS, () -> links.open(url));
    }
}
