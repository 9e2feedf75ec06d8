/*
 * Decides tasks from the counts, item levels and account flags that the settings hold.
 * OneMoreAchievement fixes its baseline at the first check, whereas UpgradeABoost moves its
 * baseline at each check and stores the rises as progress.
 */
#include "tasks/MenuTasks.h"

#include "app/Settings.h"
#include "game/round/GameEngine.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"

namespace aiora {

bool OneMoreAchievement::updateInMenu(Settings* settings) {
    const int value = count(settings);
    if (!baseline_) baseline_ = value;
    return value > *baseline_;
}

int BuyAnyCharacter::count(Settings* settings) const {
    return settings->getUnlockedCharacterAmount();
}

int BuyAnyPet::count(Settings* settings) const {
    return settings->getUnlockedPetAmount();
}

int RequestALifeFromFriendAchievement::count(Settings* settings) const {
    return settings->getSettingsPlayer()->getLivesRequested();
}

int GiveALifeToFriendAchievement::count(Settings* settings) const {
    return settings->getSettingsPlayer()->getLivesGiven();
}

UpgradeABoost::UpgradeABoost(int target)
    : MenuAchievement(target, target == 1 ? "achievement_upgradeboost_single" : "achievement_upgradeboost",
                      ACHIEVEMENT_UPGRADE_BOOST, target == 1 ? TASK_SINGLE : TASK_MULTI_STEP) {}

bool UpgradeABoost::updateInMenu(Settings* settings) {
    const auto levelOf = [settings](ShopItemType type) {
        return settings->getSettingsPlayer()->getShopItem(type)->getItemLevel();
    };
    const Levels levels{levelOf(SHOPITEM_START_BOOST), levelOf(SHOPITEM_GLIDER), levelOf(SHOPITEM_AIRBAG)};
    // The old levels are copied before baselines_ is overwritten, so that a rise is counted once.
    // The first check only records the levels.
    const std::optional<Levels> before = baselines_;
    baselines_ = levels;
    if (!before) return false;

    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Counts items that rose, not levels gained: 1, 2, 0 becoming 3, 2, 1 adds 2.
        if (levels[i] > (*before)[i]) addProgress(1);
    }
    return progressReachesTarget();
}

bool FaboAchievement::update(GameEngine* gameEngine) {
    return updateInMenu(gameEngine->getSettings());
}

bool FaboAchievement::updateInMenu(Settings* settings) {
    switch (getType()) {
        case ACHIEVEMENT_FACEBOOK_LOGIN: return settings->isLoggedToFabo();
        case ACHIEVEMENT_FACEBOOK_REQUEST_FRIENDS: return settings->getSettingsPlayer()->getHasRequestedFriends();
        // A type without a case, such as ACHIEVEMENT_FACEBOOK_LIKE, never completes through these
        // two methods.
        default: return false;
    }
}

}  // namespace aiora
