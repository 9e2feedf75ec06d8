#pragma once

#include "model/Level.h"
#include "tasks/Achievement.h"

namespace aiora {

// A task that is done when one of the round's counters reaches the target.
// The round keeps the count, so there is no progress to store.
class RoundAchievement : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine* gameEngine) final { return reachesTarget(count(gameEngine)); }

private:
    virtual int count(GameEngine* gameEngine) const = 0;
};

class HeightAchievement final : public RoundAchievement {
public:
    using RoundAchievement::RoundAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

class ScoreAnyLevelAchievement final : public RoundAchievement {
public:
    using RoundAchievement::RoundAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

class CoinAchievement final : public RoundAchievement {
public:
    using RoundAchievement::RoundAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

class CoinsByPetAchievement final : public RoundAchievement {
public:
    using RoundAchievement::RoundAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

class AirballoonAchievement final : public RoundAchievement {
public:
    using RoundAchievement::RoundAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

class CoinMagnetsCollectedInSingleRound final : public RoundAchievement {
public:
    using RoundAchievement::RoundAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

// Counts the flips of one jump.
class FlipsAchievement final : public RoundAchievement {
public:
    using RoundAchievement::RoundAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

class HitWaterWithoutDyingAchievement final : public RoundAchievement {
public:
    using RoundAchievement::RoundAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

// Its texts carry "Z" where the level's number goes.
class ScoreInLevelAchievement final : public RoundAchievement {
public:
    ScoreInLevelAchievement(int target, std::string nameKey, AchievementType type, TaskType taskType, Level level);

    void init(int id, int group) override;

private:
    int count(GameEngine* gameEngine) const override;

    Level level_;
};

}  // namespace aiora
