/*
 * Turns counters that belong to one round into progress that adds up over many.
 * CumulativeAchievement reads its subclass's count, adds the gain since the baseline, and then
 * tests the stored progress. The round task copies a total from the settings, while the boost and
 * glider tasks add single steps and need updateInMenu to run between rounds to clear their round
 * state.
 */
#include "tasks/CumulativeTasks.h"

#include "app/Settings.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/GameEngine.h"

namespace aiora {

bool CumulativeAchievement::update(GameEngine* gameEngine) {
    bool gained = false;
    if (isRoundOver(gameEngine)) {
        baseline_ = 0;
    } else {
        const int value = count(gameEngine);
        // Empty means the first check, which is not the same as 0. With ignoresEarlierCount, a
        // first value of 700 adds nothing and a later 750 adds 50; without it, the first 700 is
        // added whole.
        if (!baseline_) baseline_ = ignoresEarlierCount() ? value : 0;
        gained = value > *baseline_;
        if (gained) {
            addProgress(value - *baseline_);
            baseline_ = value;
        }
    }
    return (gained || !completesOnlyOnGain()) && progressReachesTarget();
}

int ScoreReachedTotalAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getScore();
}

int CoinsByPetTotalAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getCollectedCoinsByPet();
}

int AirballoonsTotalAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getAirBalloonsCrashed();
}

int CoinMagnetsCollectedByPetTotal::count(GameEngine* gameEngine) const {
    return gameEngine->getMagnetsCollectedByPetAmount();
}

int FlipsTotalAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getSwingEngine()->getTotalFlipAmount();
}

bool PlayXRoundsAchievements::update(GameEngine* gameEngine) {
    // Overwritten and not added to, so running this every frame cannot count a round twice.
    setActiveTaskInternalStatus_DontSaveToDisk(gameEngine->getSettings()->getPlayedGamesAmount());
    return progressReachesTarget();
}

bool UseTwoBoosts::update(GameEngine* gameEngine) {
    if (countedThisRound_ || gameEngine->getGameState() != GAME_STATE_RUNNING) return false;
    const int boosts = gameEngine->isAirbagEnabledAtStart() + gameEngine->isGliderEnabledAtStart() +
                       gameEngine->isRocketEnabledAtStart();
    if (boosts < 2) return false;

    countedThisRound_ = true;
    addProgress(1);
    return progressReachesTarget();
}

bool UseTwoBoosts::updateInMenu(Settings* settings) {
    if (!settings->isInGameOrPaused()) countedThisRound_ = false;
    return false;
}

bool FlyWithGlider::update(GameEngine* gameEngine, float dt) {
    // A glide of three seconds ends a few frames short of them, and must still count as three.
    constexpr float kHeadStart = 0.3f;

    if (!gameEngine->isFlyerEnabled()) return false;
    glideTime_ += dt;
    // The cast cuts off the fraction: 2.75 seconds plus 0.3 gives 3.
    const int second = static_cast<int>(glideTime_ + kHeadStart);
    if (second <= lastSecond_) return false;

    lastSecond_ = second;
    addProgress(1);
    return progressReachesTarget();
}

bool FlyWithGlider::updateInMenu(Settings* settings) {
    if (!settings->isInGameOrPaused()) {
        glideTime_ = 0;
        lastSecond_ = 0;
    }
    return false;
}

}  // namespace aiora
