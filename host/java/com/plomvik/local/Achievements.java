package com.plomvik.local;

import java.io.IOException;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;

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
    // Steps that could not be written yet. As with the game's own saves, every later change takes them along, and
    // they are shown meanwhile.
    private final Set<String> unwrittenUnlocks = new HashSet<>();
    private final Map<String, Integer> unwrittenSteps = new HashMap<>();

    Achievements(Path path) {
        file = new PropertyFile(path);
    }

    public synchronized void unlock(String id) throws IOException {
        unwrittenUnlocks.add(id);
        write();
    }

    public synchronized void increment(String id, int more) throws IOException {
        unwrittenSteps.merge(id, more, (earlier, later) -> (int) Math.min((long) earlier + later, Integer.MAX_VALUE));
        write();
    }

    public synchronized String describe() throws IOException {
        try {
            write();
        } catch (IOException stillUnwritable) {
            Log.error("cannot save the achievements yet: " + stillUnwritable);
        }
        Properties steps = file.read();
        withUnwritten(steps);
        StringBuilder text = new StringBuilder("Achievements");
        for (Family family : FAMILIES) {
            List<String> reached = family.goals.stream().filter(goal -> family.isReached(goal, steps)).toList();
            text.append("\n" + family.title + " (" + reached.size() + " of " + family.goals.size() + ")");
            if (!reached.isEmpty()) text.append(": " + String.join(", ", reached));
        }
        return text.toString();
    }

    private void write() throws IOException {
        if (unwrittenUnlocks.isEmpty() && unwrittenSteps.isEmpty()) return;
        try {
            file.edit(this::withUnwritten);
        } catch (PropertyFile.FolderNotSynced written) {
            // The steps are in the file already: kept, they would be added to it again.
            forgetUnwritten();
            throw written;
        }
        forgetUnwritten();
    }

    private void forgetUnwritten() {
        unwrittenUnlocks.clear();
        unwrittenSteps.clear();
    }

    private void withUnwritten(Properties steps) {
        unwrittenUnlocks.forEach(id -> steps.setProperty(id, "1"));
        unwrittenSteps.forEach((id, more) -> {
            long total = Math.min((long) stepsOf(id, steps) + more, Integer.MAX_VALUE);
            steps.setProperty(id, Long.toString(total));
        });
    }

    private static int stepsOf(String id, Properties steps) {
        return PropertyFile.number(steps.getProperty(id));
    }
}
