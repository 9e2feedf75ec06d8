package com.plomvik.local;

import java.io.IOException;
import java.nio.file.Path;
import java.util.List;
import java.util.Properties;

/** The steps made towards each achievement. An id is its family's prefix and a goal, as in the game's BuildConfig.h. */
public final class Achievements {
    /** In a counted family the goal is the number of steps; in the others one step unlocks. */
    private record Family(String title, String prefix, boolean counted, List<String> goals) {
        boolean isReached(String goal, Properties steps) {
            return stepsOf(prefix + goal, steps) >= (counted ? PropertyFile.number(goal) : 1);
        }
    }

    private static final List<Family> FAMILIES = List.of(
            new Family("Rounds played", "aiora_rounds_", true, List.of("10", "50", "100", "500", "1000")),
            new Family("Levels opened", "aiora_level_", false, List.of("2", "3", "4", "5", "kids")),
            new Family("Multipliers reached", "aiora_multiplier_", false,
                    List.of("3", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50")));

    private final PropertyFile file;

    Achievements(Path path) {
        file = new PropertyFile(path);
    }

    public void unlock(String id) throws IOException {
        file.edit(steps -> steps.setProperty(id, "1"));
    }

    public void increment(String id, int more) throws IOException {
        file.edit(steps -> {
            long total = Math.min((long) stepsOf(id, steps) + more, Integer.MAX_VALUE);
            steps.setProperty(id, Long.toString(total));
        });
    }

    public String describe() throws IOException {
        Properties steps = file.read();
        StringBuilder text = new StringBuilder("Achievements");
        for (Family family : FAMILIES) {
            List<String> reached = family.goals.stream().filter(goal -> family.isReached(goal, steps)).toList();
            text.append("\n" + family.title + " (" + reached.size() + " of " + family.goals.size() + ")");
            if (!reached.isEmpty()) text.append(": " + String.join(", ", reached));
        }
        return text.toString();
    }

    private static int stepsOf(String id, Properties steps) {
        return PropertyFile.number(steps.getProperty(id));
    }
}
