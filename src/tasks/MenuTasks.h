#pragma once

#include <array>
#include <optional>

#include "tasks/Achievement.h"

namespace aiora {

// A task that is decided in the menus, by what the player buys or sends there.
// It never completes during a round.
class MenuAchievement : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine*) final { return false; }
};

// Done when a count rises above what it was at the first check: what the player did before does not count.
class OneMoreAchievement : public MenuAchievement {
public:
    using MenuAchievement::MenuAchievement;

    bool updateInMenu(Settings* settings) final;

private:
    virtual int count(Settings* settings) const = 0;

    std::optional<int> baseline_;
};

class BuyAnyCharacter final : public OneMoreAchievement {
public:
    using OneMoreAchievement::OneMoreAchievement;

private:
    int count(Settings* settings) const override;
};

class BuyAnyPet final : public OneMoreAchievement {
public:
    using OneMoreAchievement::OneMoreAchievement;

private:
    int count(Settings* settings) const override;
};

class RequestALifeFromFriendAchievement final : public OneMoreAchievement {
public:
    using OneMoreAchievement::OneMoreAchievement;

private:
    int count(Settings* settings) const override;
};

class GiveALifeToFriendAchievement final : public OneMoreAchievement {
public:
    using OneMoreAchievement::OneMoreAchievement;

private:
    int count(Settings* settings) const override;
};

// Counts the upgrades of the start boost, the glider and the airbag.
class UpgradeABoost final : public MenuAchievement {
public:
    explicit UpgradeABoost(int target);

    bool updateInMenu(Settings* settings) override;

private:
    using Levels = std::array<int, 3>;

    std::optional<Levels> baselines_;
};

// Logging in, or inviting friends, by its type. A round notices these too.
class FaboAchievement final : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::update;

    bool update(GameEngine* gameEngine) override;
    bool updateInMenu(Settings* settings) override;
};

}  // namespace aiora
