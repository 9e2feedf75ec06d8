package com.plomvik.local;

import java.io.IOException;
import java.nio.file.Path;
import java.util.List;
import java.util.Properties;
import java.util.concurrent.ThreadLocalRandom;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * The local player: an id drawn at the first sign-in, and the two sign-ins, which last across restarts.
 * The game asks during its frames, so reading never waits.
 */
public final class Account {
    private static final String ID = "id";
    private static final String LOGGED_IN = "social.loggedIn";
    private static final String SIGNED_IN = "games.signedIn";
    private static final long SMALLEST_ID = 100_000_000_000_000L;

    public final String name;
    public final String accessToken = Long.toHexString(ThreadLocalRandom.current().nextLong());

    private final PropertyFile file;
    private final AtomicBoolean restoredLogin = new AtomicBoolean();
    private volatile Properties stored = new Properties();
    private volatile List<String> friendIds = List.of();

    Account(Path path, String name) {
        this.name = name;
        file = new PropertyFile(path);
        try {
            stored = file.read();
        } catch (IOException problem) {
            Log.error("Starting signed out: " + problem);
        }
        restoredLogin.set(isLoggedIn());
    }

    public String id() {
        return stored.getProperty(ID, "");
    }

    public boolean isLoggedIn() {
        return isSet(LOGGED_IN);
    }

    /** True once, when the run began with the login of an earlier one. */
    public boolean takeRestoredLogin() {
        return restoredLogin.getAndSet(false);
    }

    public void setLoggedIn(boolean loggedIn) throws IOException {
        set(LOGGED_IN, loggedIn);
    }

    public boolean isSignedInToGames() {
        return isSet(SIGNED_IN);
    }

    public void setSignedInToGames(boolean signedIn) throws IOException {
        set(SIGNED_IN, signedIn);
    }

    /** Those of the last score list, without the player. */
    public List<String> friendIds() {
        return friendIds;
    }

    public void setFriendIds(List<String> playerIds) {
        friendIds = playerIds.stream().filter(playerId -> !playerId.equals(id())).toList();
    }

    private boolean isSet(String flag) {
        return !id().isEmpty() && Boolean.parseBoolean(stored.getProperty(flag));
    }

    private void set(String flag, boolean value) throws IOException {
        stored = file.edit(values -> {
            if (values.getProperty(ID, "").isEmpty()) values.setProperty(ID, newId());
            values.setProperty(flag, Boolean.toString(value));
        });
    }

    private static String newId() {
        return Long.toString(ThreadLocalRandom.current().nextLong(SMALLEST_ID, 10 * SMALLEST_ID));
    }
}
