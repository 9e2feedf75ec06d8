/*
 * Measures the score gained on one rocket as the difference from a stored start score. Each frame
 * either tests the flight in progress or closes it and looks for the next one, and the target is
 * tested before the start values are overwritten.
 */
#include "tasks/AdvanceMetersWithOneRocketAchievement.h"

#include "game/player/Player.h"
#include "game/round/GameEngine.h"

namespace aiora {

bool AdvanceMetersWithOneRocketAchievement::update(GameEngine* gameEngine) {
    if (isRoundOver(gameEngine)) {
        // The last flight is judged before counting_ is cleared, because flewFarEnough answers
        // false once it is off.
        const bool done = resetOrStartCounters(gameEngine);
        counting_ = false;
        return done;
    }
    Player* player = gameEngine->getPlayer();
    const bool sameFlight = player->getAmountOfRocketsUsed() == rocketsUsedAtStart_ && !player->isFlyerEnabled() &&
                            !player->isRopeConnectedToTarget();
    return sameFlight ? flewFarEnough(gameEngine) : resetOrStartCounters(gameEngine);
}

bool AdvanceMetersWithOneRocketAchievement::resetOrStartCounters(GameEngine* gameEngine) {
    if (flewFarEnough(gameEngine)) return true;

    // No count of rockets equals -1, so every frame looks for the next rocket until one burns.
    counting_ = gameEngine->hasActiveRocket();
    rocketsUsedAtStart_ = counting_ ? gameEngine->getPlayer()->getAmountOfRocketsUsed() : -1;
    startScore_ = gameEngine->getScore();
    return false;
}

bool AdvanceMetersWithOneRocketAchievement::flewFarEnough(GameEngine* gameEngine) const {
    return counting_ && reachesTarget(gameEngine->getScore() - startScore_);
}

}  // namespace aiora
