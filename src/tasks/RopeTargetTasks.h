#pragma once

#include <set>

#include "tasks/Achievement.h"

namespace aiora {

class GameObject;

// A task that counts the targets of one kind which the rope takes hold of.
// Each object counts once in a round, however often the player returns to it.
class RopeTargetAchievement : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine* gameEngine) override;

protected:
    // True in the frame in which a target is counted.
    bool countNewTarget(GameEngine* gameEngine);

private:
    virtual bool qualifies(GameObject* target, GameEngine* gameEngine) const = 0;

    std::set<int> countedIds_;
};

class HitFlyingRocksAchievement final : public RopeTargetAchievement {
public:
    explicit HitFlyingRocksAchievement(int target);

private:
    bool qualifies(GameObject* target, GameEngine* gameEngine) const override;
};

class HitArchAchievement final : public RopeTargetAchievement {
public:
    explicit HitArchAchievement(int target);

private:
    bool qualifies(GameObject* target, GameEngine* gameEngine) const override;
};

class HitStatueAchievement final : public RopeTargetAchievement {
public:
    explicit HitStatueAchievement(int target);

private:
    bool qualifies(GameObject* target, GameEngine* gameEngine) const override;
};

// The one that keeps its count from round to round.
class HitArchTotalAchievement final : public RopeTargetAchievement {
public:
    using RopeTargetAchievement::update;

    explicit HitArchTotalAchievement(int target);

    bool update(GameEngine* gameEngine) override;

private:
    bool qualifies(GameObject* target, GameEngine* gameEngine) const override;
};

}  // namespace aiora
