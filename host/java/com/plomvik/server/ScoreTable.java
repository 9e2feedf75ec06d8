package com.plomvik.server;

import com.plomvik.local.PropertyFile;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Properties;
import java.util.function.ToIntFunction;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

/** Every player's best score on each level, on disk. A score only ever goes up. */
public final class ScoreTable {
    private static final int LEVELS = 5;

    public record Player(String id, String name, List<Integer> scores) {
        public int scoreOn(int level) {
            return level >= 1 && level <= scores.size() ? scores.get(level - 1) : 0;
        }

        public int best() {
            return levels().map(this::scoreOn).max().orElse(0);
        }

        int levelReached() {
            return levels().filter(level -> scoreOn(level) > 0).max().orElse(1);
        }

        String scoresText() {
            return levels().mapToObj(level -> Integer.toString(scoreOn(level))).collect(Collectors.joining(","));
        }
    }

    private final PropertyFile file;

    public ScoreTable(Path path) {
        file = new PropertyFile(path);
    }

    /** The scores are separated by commas, level 1 first; what follows the last level is ignored. */
    public void publish(String id, String name, String scores) throws IOException {
        Player sent = new Player(id, name, parseScores(scores));
        file.edit(rows -> {
            Player known = parseRow(id, rows);
            List<Integer> best = levels().mapToObj(at -> Math.max(sent.scoreOn(at), known.scoreOn(at))).toList();
            rows.setProperty(id, new Player(id, name, best).scoresText() + ";" + name);
        });
    }

    /** The highest first. */
    public List<Player> rankedBy(ToIntFunction<Player> score) throws IOException {
        Properties rows = file.read();
        return rows.stringPropertyNames().stream()
                .filter(Query::isPlayerId)
                .map(id -> parseRow(id, rows))
                .sorted(Comparator.comparingInt(score).reversed().thenComparing(Player::id))
                .toList();
    }

    private static IntStream levels() {
        return IntStream.rangeClosed(1, LEVELS);
    }

    private static Player parseRow(String id, Properties rows) {
        String[] scoresAndName = rows.getProperty(id, "").split(";", 2);
        return new Player(id, scoresAndName.length == 2 ? scoresAndName[1] : "", parseScores(scoresAndName[0]));
    }

    private static List<Integer> parseScores(String text) {
        return Arrays.stream(text.split(",")).map(PropertyFile::number).toList();
    }
}
