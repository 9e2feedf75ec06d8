/*
 * Supplies the counters that RoundAchievement::update compares with the target. The values are
 * read from the engine at each call and nothing is kept here, so a task follows the round's own
 * counters.
 */
#include "tasks/RoundTasks.h"

#include <utility>

#include "app/Settings.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"

namespace aiora {

int HeightAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getHeight();
}

int ScoreAnyLevelAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getScore();
}

int CoinAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getCollectedCoins();
}

int CoinsByPetAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getCollectedCoinsByPet();
}

int AirballoonAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getAirBalloonsCrashed();
}

int CoinMagnetsCollectedInSingleRound::count(GameEngine* gameEngine) const {
    return gameEngine->getMagnetsCollectedAmount();
}

int FlipsAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getFlipAmountForAchievement();
}

int HitWaterWithoutDyingAchievement::count(GameEngine* gameEngine) const {
    return gameEngine->getPlayer()->getTimesSplashedWater();
}

ScoreInLevelAchievement::ScoreInLevelAchievement(int target, std::string nameKey, AchievementType type,
                                                 TaskType taskType, Level level)
    : RoundAchievement(target, std::move(nameKey), type, taskType), level_(level) {}

void ScoreInLevelAchievement::init(int id, int group) {
    // The constructor has already set level_ when init runs, so the placeholder can be filled
    // here.
    Achievement::init(id, group);
    fillPlaceholder("Z", level_);
}

int ScoreInLevelAchievement::count(GameEngine* gameEngine) const {
    // Any other level reports 0: a score of 300000 in LEVEL_2 does nothing for a task that asks
    // for 250000 in LEVEL_1.
    return gameEngine->getSettings()->getCurrentLevel() == level_ ? gameEngine->getScore() : 0;
}

}  // namespace aiora
