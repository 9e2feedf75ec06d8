package com.plomvik.common;

import com.plomvik.local.Services;
import com.plomvik.local.Workers.Lane;
import com.plomvik.server.ScoreTable.Player;
import java.io.IOException;
import java.util.List;
import java.util.function.ToIntFunction;

/** Stands in for the games service: leaderboards and achievements are kept on disk and shown as notices. */
public final class PlomGooglePlayServices {
    private static final int PLACES_SHOWN = 5;

    private PlomGooglePlayServices() {}

    public static boolean currentlyConnected() {
        return Services.get().account.isSignedInToGames();
    }

    public static void gameServicesSignIn(String scores) {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> {
            services.account.setSignedInToGames(true);
            services.notice("You are logged in as " + services.account.name + ".\n"
                    + "Your leaderboards and achievements are kept on this computer.");
        });
        updateTopScoreLeaderboard(scores);
    }

    public static void gameServicesSignOut() {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> services.account.setSignedInToGames(false));
    }

    public static void updateTopScoreLeaderboard(String scores) {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> {
            if (!services.account.isSignedInToGames()) return;
            services.leaderboards.publish(services.account.id(), services.account.name, scores);
        });
    }

    public static void showLeaderboards() {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> showRanking(services, "Leaderboard", Player::best));
    }

    public static void showLeaderboardsForLevel(int level) {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL,
                () -> showRanking(services, "Leaderboard of level " + level, player -> player.scoreOn(level)));
    }

    public static void showAchievements() {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> services.notice(services.achievements.describe()));
    }

    public static void unlockAchievement(String id) {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> services.achievements.unlock(id));
    }

    public static void incrementAchievement(String id, int steps) {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> services.achievements.increment(id, steps));
    }

    private static void showRanking(Services services, String title, ToIntFunction<Player> score) throws IOException {
        List<Player> ranking = services.leaderboards.rankedBy(score);
        StringBuilder text = new StringBuilder(title);
        for (int i = 0; i < ranking.size(); i++) {
            Player player = ranking.get(i);
            if (i < PLACES_SHOWN || player.id().equals(services.account.id())) {
                text.append("\n" + (i + 1) + ". " + player.name() + "  " + score.applyAsInt(player) + " m");
            }
        }
        services.notice(text.toString());
    }
}
