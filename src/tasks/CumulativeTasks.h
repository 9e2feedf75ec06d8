#pragma once

#include <optional>

#include "tasks/Achievement.h"

namespace aiora {

// A task that sums one of the round's counters over many rounds.
// It remembers the last value it saw, and adds only the gains to its stored progress.
class CumulativeAchievement : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine* gameEngine) final;

private:
    virtual int count(GameEngine* gameEngine) const = 0;
    // For a counter that is not cleared when a set is collected in mid-round.
    virtual bool ignoresEarlierCount() const { return false; }
    virtual bool completesOnlyOnGain() const { return false; }

    std::optional<int> baseline_;
};

class ScoreReachedTotalAchievement final : public CumulativeAchievement {
public:
    using CumulativeAchievement::CumulativeAchievement;

private:
    int count(GameEngine* gameEngine) const override;
    bool ignoresEarlierCount() const override { return true; }
};

class CoinsByPetTotalAchievement final : public CumulativeAchievement {
public:
    using CumulativeAchievement::CumulativeAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

class AirballoonsTotalAchievement final : public CumulativeAchievement {
public:
    using CumulativeAchievement::CumulativeAchievement;

private:
    int count(GameEngine* gameEngine) const override;
};

class CoinMagnetsCollectedByPetTotal final : public CumulativeAchievement {
public:
    using CumulativeAchievement::CumulativeAchievement;

private:
    int count(GameEngine* gameEngine) const override;
    bool completesOnlyOnGain() const override { return true; }
};

class FlipsTotalAchievement final : public CumulativeAchievement {
public:
    using CumulativeAchievement::CumulativeAchievement;

private:
    int count(GameEngine* gameEngine) const override;
    bool ignoresEarlierCount() const override { return true; }
    bool completesOnlyOnGain() const override { return true; }
};

// Counts every round since the install, also those played before the task came up.
class PlayXRoundsAchievements final : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine* gameEngine) override;
};

// Counts the rounds that are started with at least two boosts.
class UseTwoBoosts final : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine* gameEngine) override;
    bool updateInMenu(Settings* settings) override;

private:
    bool countedThisRound_ = false;
};

// Counts the whole seconds spent under the glider.
class FlyWithGlider final : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine* gameEngine, float dt) override;
    bool updateInMenu(Settings* settings) override;

private:
    float glideTime_ = 0;
    int lastSecond_ = 0;
};

}  // namespace aiora
