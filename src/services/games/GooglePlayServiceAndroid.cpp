/*
 * Passes sign-in, leaderboard and achievement requests to the Java class bound in the constructor,
 * and reads scores and progress through the callbacks when they are needed. Sign-in, sign-out,
 * score uploads and the calls that show a screen first raise a static flag in Settings; the
 * connection check and the single achievement calls leave it alone.
 */
#include "services/games/GooglePlayServiceAndroid.h"

#include <utility>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/core/Log.h"
#include "model/LevelItem.h"
#include "model/SettingsPlayer.h"
#include "services/CommonCallbackInterface.h"

namespace aiora {

using namespace engine;

GooglePlayServiceAndroid::GooglePlayServiceAndroid(CommonCallbackInterface* callbacks) : callbacks_(callbacks) {
    initAndroidClass("com/plomvik/common/PlomGooglePlayServices");
}

void GooglePlayServiceAndroid::startSignIn() {
    // Raised before the Java call, so that it is already set if that call leads to a pause and a
    // resume.
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("gameServicesSignIn", createScoreString());
}

void GooglePlayServiceAndroid::signOut() {
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("gameServicesSignOut");
}

bool GooglePlayServiceAndroid::currentlyConnected() {
    return callJava<bool>("currentlyConnected");
}

void GooglePlayServiceAndroid::showLeaderboards() {
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("showLeaderboards");
}

void GooglePlayServiceAndroid::showLeaderboardsForLevel(Level level) {
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("showLeaderboardsForLevel", level);
}

void GooglePlayServiceAndroid::uploadNewScores() {
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("updateTopScoreLeaderboard", createScoreString());
}

void GooglePlayServiceAndroid::showAchievements() {
    // The exchange returns the old value and leaves true behind, so only the first showing by this
    // object pushes the earned achievements. The flag is not saved: a new object pushes them
    // again.
    if (!std::exchange(earnedAchievementsPushed_, true)) unlockEarnedAchievements();
    showAchievementsImpl();
}

void GooglePlayServiceAndroid::unlockAchievement(std::string_view id) {
    log::debug("UNLOCK ACHIEVEMENTS DEBUG");
    callJava("unlockAchievement", id);
    log::debug("END UNLOCK ACHIEVEMENTS DEBUG");
}

void GooglePlayServiceAndroid::incrementAchievement(std::string_view id, int steps) {
    log::debug("INCREMENT ACHIEVEMENTS DEBUG");
    callJava("incrementAchievement", id, steps);
    log::debug("END INCREMENT ACHIEVEMENTS DEBUG");
}

std::string GooglePlayServiceAndroid::createScoreString() const {
    const SettingsPlayer* player = callbacks_->getSettings()->getSettingsPlayer();
    std::string scores;
    // A comma follows each level's score, so the overall best can be added without one. Levels at
    // 120 and 80 with an overall "120" give "120,80,120"; with no playable level only the overall
    // best remains.
    for (const LevelItem* level : player->getPlayableLevels()) scores += fmt::format("{},", level->getHighscore());
    return scores + player->getCurrentHighscoreStr();
}

// The service has missed whatever the player earned while signed out.
void GooglePlayServiceAndroid::unlockEarnedAchievements() {
    const Settings* settings = callbacks_->getSettings();
    // Levels count from zero, multipliers from one: level 2 gives 3, which unlocks each
    // achievement asking for 3 or less, not just the highest.
    const int multiplier = settings->getLengthMultiplierLevel() + 1;
    for (const auto& achievement : config::kMultiplierAchievements) {
        if (multiplier >= achievement.multiplier) unlockAchievement(achievement.id);
    }
    for (int level = LEVEL_2; level <= LEVEL_KIDS; ++level) {
        if (settings->getSettingsPlayer()->getLevelItem(Level{level})->isUnlocked()) {
            // The table starts with LEVEL_2 at index 0 and follows the order of the enum, so a
            // level added up to LEVEL_KIDS needs its entry at the same place.
            unlockAchievement(config::kLevelAchievements[level - LEVEL_2]);
        }
    }
}

void GooglePlayServiceAndroid::showAchievementsImpl() {
    log::debug("SHOW ACHIEVEMENTS DEBUG");
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("showAchievements");
    log::debug("END SHOW ACHIEVEMENTS DEBUG");
}

}  // namespace aiora
