package com.plomvik.server;

import com.plomvik.server.ScoreTable.Player;
import java.io.IOException;
import java.util.List;

/** The score server, played from a table on disk: each query publishes one player's scores and gets the ranking. */
public final class ScoreServer implements Server {
    private static final String FRIENDS_MODE = "2";

    // The game shows this many places, and after them one more, which is kept for the player's own.
    private static final int PLACES = 50;

    private final ScoreTable table;
    private final String salt;
    private final String digits;

    public ScoreServer(ScoreTable table, String salt, String digits) {
        this.table = table;
        this.salt = salt;
        this.digits = digits;
    }

    @Override
    public String ask(String text) throws IOException {
        Query query = new Query(text);
        String id = query.get("faboid");
        String scores = query.get("scores");
        String signed = query.get("c1") + salt + digits + query.get("c2") + id + scores;
        if (!Query.isPlayerId(id) || !query.hasChecksumOf(signed)) return Query.REFUSED;

        table.publish(id, query.get("faboname"), scores);
        return ranking(id, query.get("scoremode").equals(FRIENDS_MODE));
    }

    private String ranking(String ownId, boolean friends) throws IOException {
        List<Player> players = table.rankedBy(Player::best);
        StringBuilder reply = new StringBuilder();
        for (int i = 0; i < players.size(); i++) {
            Player player = players.get(i);
            if (i >= PLACES && !player.id().equals(ownId)) continue;
            reply.append(Query.withoutSeparators(player.name()) + "_" + player.id() + "_" + player.best() + "_"
                    + player.levelReached() + "_" + (friends ? player.scoresText() : Integer.toString(i + 1)) + ";");
        }
        return reply.toString();
    }
}
