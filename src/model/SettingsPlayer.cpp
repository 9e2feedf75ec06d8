/*
 * Keeps the player's coins, statistics, upgrades and boosts in memory and carries their changes to
 * the user defaults. The constructor reads the stored numbers, builds the items from the tables,
 * compares the checksum and only then loads the lives. Later, a committed change of coins or of an
 * item ends in saveCurrentCoins, which hands on to saveMD5sumToFile for the rest of the save. The
 * price of enabled boosts is only subtracted from the shown coins until
 * decreaseMoneyForEnabledConsumables takes it from coins_.
 */
#include "model/SettingsPlayer.h"

#include <array>

#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "model/ConsumableItem.h"
#include "model/LevelItem.h"
#include "model/LivesHandler.h"
#include "model/Saturate.h"
#include "model/ShopItem.h"
#include "model/WideNumbers.h"
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"

namespace aiora {

using namespace engine;

namespace {

// These strings name entries in existing saves, so they must not change. With another kCoinsKey
// the start would read other coins than the checksum was made from, and the progress would be
// reset.
constexpr char kCoinsKey[] = "chhaba";
constexpr char kCoinsCollectedKey[] = "umggghccns";
constexpr char kCoinMagnetsCollectedKey[] = "umggghfdgnsmag";
constexpr char kRocketsUsedKey[] = "umggghcgfcnwwrr";

struct ShopRow {
    ShopItemType type;
    int defaultLevel;
    int maxLevel;
    const char* texture;
    const char* nameKey;
    const char* descriptionKey;
    const char* unitKey = "";
};

constexpr int kNoMaximum = -1;

constexpr ShopRow targetRow(ShopItemType type) {
    return {type, 0, 9999, "", "scorereached_notused", "scorereacheddesc_notused"};
}

// By ShopItemType. The lives start far above any maximum, so that a new player has them all.
constexpr std::array kShopRows{
    ShopRow{SHOPITEM_MAGNET, 0, 20, "shopmenu/upg_magnet.png", "shopitemmagnet", "shopibodymagnet",
            "upgradeunitmagnets"},
    ShopRow{SHOPITEM_ROPE, 0, 1000, "shopmenu/upg_rope.png", "shopitemrope", "shopibodyrope", "upgradeunitrope"},
    ShopRow{SHOPITEM_DOUBLE_COINS, 1, 1, "shopmenu/upg_doublecoins.png", "shopitemdoublecoins", "shopibodydoublecoins",
            "shopitemdoublecoinsdesc"},
    ShopRow{SHOPITEM_ROCKET_UPGRADES, 0, 10, "shopmenu/rocket_upgradeable.png", "shopitemrocketupgrades",
            "shopibodyrocketupgrade", "shopitemrocketupgradesdesc"},
    ShopRow{SHOPITEM_SKIP_TASK, 0, 9999, "", "skiptask_notused", "skiptaskdesc_notused"},
    ShopRow{SHOPITEM_GLIDER, 0, 5, "shopmenu/upg_glider.png", "shopitemglider", "shopibodyglider", "upgradeunitglider"},
    ShopRow{SHOPITEM_START_BOOST, 0, 5, "shopmenu/upg_boost.png", "shopitemstartboost", "NOTUSED",
            "upgradeunitmagnets"},
    ShopRow{SHOPITEM_AIRBAG, 0, 5, "shopmenu/consumable_airbag.png", "airbagupg_notused", "airbagupgdesc_notused"},
    ShopRow{SHOPITEM_KIDS_MODE, 1, 1, "shopmenu/consumable_kidsmode.png", "kidsmode_notused", "kidsmodedesc_notused"},
    targetRow(SHOPITEM_TARGET_MULTIPLIER_LEVEL_1),
    targetRow(SHOPITEM_TARGET_MULTIPLIER_LEVEL_2),
    targetRow(SHOPITEM_TARGET_MULTIPLIER_LEVEL_3),
    targetRow(SHOPITEM_TARGET_MULTIPLIER_LEVEL_4),
    targetRow(SHOPITEM_TARGET_MULTIPLIER_LEVEL_5),
    targetRow(SHOPITEM_TARGET_MULTIPLIER_LEVEL_KIDS),
    ShopRow{SHOPITEM_LIVES, 9999, kNoMaximum, "", "notused", "desc_notused"},
    ShopRow{SHOPITEM_NEXT_LIFE_TIME, -1, kNoMaximum, "", "notused", "desc_notused"},
    ShopRow{SHOPITEM_FREE_LIFE_RELOADS, 4, 8, "", "notused", "desc_notused"},
    ShopRow{SHOPITEM_DOUBLE_LIVES_AMULET, 1, 1, "", "", ""},
};

struct ConsumableRow {
    ConsumableItemType type;
    const char* texture;
    const char* nameKey;
};

// By ConsumableItemType.
constexpr std::array kConsumableRows{
    ConsumableRow{CONSUMABLE_AIRBAG, "shopmenu/consumable_airbag.png", "consumable_airbag"},
    ConsumableRow{CONSUMABLE_START_BOOST, "shopmenu/consumable_startboost.png", "consumable_startboost"},
    ConsumableRow{CONSUMABLE_GLIDER, "glider1.png", "consumable_glider"},
    ConsumableRow{CONSUMABLE_KIDS_MODE, "shopmenu/consumable_kidsmode.png", "consumable_kidsmode"},
};

// Kids mode is left out: it adds nothing to the cost of a round, and
// decreaseMoneyForEnabledConsumables does not switch it off. resetConsumableItemsToDisabled goes
// over the whole table and does.
constexpr std::array kPaidConsumables{CONSUMABLE_AIRBAG, CONSUMABLE_START_BOOST, CONSUMABLE_GLIDER};

}  // namespace

SettingsPlayer::SettingsPlayer() : settings_(Settings::getSettingsSingleton()) {
    const UserDefaults& defaults = UserDefaults::get();
    coins_ = defaults.getInt(kCoinsKey);
    coinsCollected_ = defaults.getInt(kCoinsCollectedKey);
    coinMagnetsCollected_ = defaults.getInt(kCoinMagnetsCollectedKey);
    rocketsUsed_ = defaults.getInt(kRocketsUsedKey);
    hasRequestedFriends_ = defaults.getBool(SETTINGS_HAS_REQUESTED_FRIENDS);
    hasLoggedInToFabo_ = defaults.getBool(SETTINGS_HAS_LOGGED_TO_FABO);
    createShopItems();
    createConsumables();
    createLevels();
    // Needs the coins, the shop items and the levels in place, because the checksum is computed
    // from them and a mismatch resets them.
    compareMD5sumsAndResetIfFail();

    // Comes after the check, so that the lives are loaded from the levels that a reset may have
    // changed. Until here lives_ is null, and nothing called above may use it.
    lives_ = std::make_unique<LivesHandler>(this);
    lives_->load();
}

// Defaulted here because the header only declares the item classes, and unique_ptr needs their
// full definitions to delete them.
SettingsPlayer::~SettingsPlayer() = default;

void SettingsPlayer::createShopItems() {
    for (const ShopRow& row : kShopRows) {
        shopItems_.push_back(std::make_unique<ShopItem>(this, row.type, row.defaultLevel, row.maxLevel, row.texture,
                                                        row.nameKey, row.descriptionKey, row.unitKey));
    }
}

void SettingsPlayer::createConsumables() {
    for (const ConsumableRow& row : kConsumableRows) {
        consumables_.push_back(std::make_unique<ConsumableItem>(this, row.type, row.texture, row.nameKey));
    }
}

ShopItem* SettingsPlayer::getShopItem(ShopItemType type) const {
    // The enum value is the index, without a range check. The rows of kShopRows must therefore
    // follow ShopItemType with no gap.
    return shopItems_[type].get();
}

ConsumableItem* SettingsPlayer::getConsumableItem(ConsumableItemType type) const {
    return consumables_[type].get();
}

int SettingsPlayer::itemLevel(ShopItemType type) const {
    return getShopItem(type)->getItemLevel();
}

float SettingsPlayer::getFlyerTimeInSeconds() const {
    return static_cast<float>(getShopItem(SHOPITEM_GLIDER)->getCurrentAmount());
}

bool SettingsPlayer::hasDoubleCoins() const {
    return itemLevel(SHOPITEM_DOUBLE_COINS) > 0;
}

bool SettingsPlayer::doubleCoinsLocked() const {
    return getShopItem(SHOPITEM_DOUBLE_COINS)->isLocked();
}

bool SettingsPlayer::isKidsModeBought() const {
    return itemLevel(SHOPITEM_KIDS_MODE) > 0;
}

int SettingsPlayer::getItemLevel_FROM_SHOPITEM(const std::string& key, int defaultValue) const {
    return UserDefaults::get().getInt(key, defaultValue);
}

void SettingsPlayer::saveItemLevel_FROM_SHOPITEM(const std::string& key, int value, bool commit) {
    UserDefaults::get().setInt(key, value);
    // Without a commit the value is set but the stored checksum still describes the old one. A
    // series of such calls has to end with a commit.
    if (commit) saveCurrentCoins();
}

std::int64_t SettingsPlayer::getWideItemLevel_FROM_SHOPITEM(const std::string& key, std::int64_t defaultValue) const {
    return getWideInt(UserDefaults::get(), key, defaultValue);
}

void SettingsPlayer::saveWideItemLevel_FROM_SHOPITEM(const std::string& key, std::int64_t value, bool commit) {
    setWideInt(UserDefaults::get(), key, value);
    if (commit) saveCurrentCoins();
}

void SettingsPlayer::saveCurrentCoins() {
    // Set before the checksum is saved, since saveMD5sumToFile ends with the flush that takes both
    // to the disk.
    UserDefaults::get().setInt(kCoinsKey, coins_);
    saveMD5sumToFile();
}

int SettingsPlayer::getCoinsNew() {
    return consumablesIncludedInCoins_ ? getCoinsAfterConsumablesAlways() : coins_;
}

int SettingsPlayer::getCoinsAfterConsumablesAlways() {
    // With 500 coins and boosts for 300 the answer is 200. With 200 coins the boosts are switched
    // off first, and the cost is asked again below, so the answer is the full 200.
    if (coins_ < getCurrentTotalCostOfConsumables()) resetConsumableItemsToDisabled();
    return saturated(std::int64_t{coins_} - getCurrentTotalCostOfConsumables());
}

void SettingsPlayer::modifyCoinsAndSave(int delta) {
    // The delta may be negative, and nothing stops the sum at zero. At the upper end 2147483000 +
    // 1000 stays at 2147483647.
    coins_ = saturatedSum(coins_, delta);
    saveCurrentCoins();
    // There may be no analytics. The metric takes getCoinsNew, so while boosts are included it
    // reports less than coins_, and asking for it can switch boosts off.
    if (auto* analytics = settings_->getAnalyticsInterface())
        analytics->setCustomMetric(METRIC_COINS_OWNED, getCoinsNew());
}

void SettingsPlayer::setConsumableItemsIncludedInCoinsHAX(bool included) {
    consumablesIncludedInCoins_ = included;
    if (included) resetConsumablesIfNotEnoughMoney();
}

int SettingsPlayer::getCurrentTotalCostOfConsumables() const {
    // Summed in 64 bits, so that large prices cannot overflow before the total is cut to an int.
    std::int64_t cost = 0;
    for (ConsumableItemType type : kPaidConsumables) cost += getConsumableItem(type)->getPriceIfEnabled();
    return saturated(cost);
}

void SettingsPlayer::resetConsumablesIfNotEnoughMoney() {
    // Called for its side effect alone; the sum it returns is not needed.
    getCoinsAfterConsumablesAlways();
}

void SettingsPlayer::resetConsumableItemsToDisabled() {
    for (const auto& consumable : consumables_) consumable->reset();
}

void SettingsPlayer::decreaseMoneyForEnabledConsumables() {
    const int cost = getCurrentTotalCostOfConsumables();
    if (cost <= 0) return;
    // With 500 coins and a cost of 300, 200 are left and saved. With 200 coins nothing is charged,
    // and the paid boosts are switched off instead.
    if (coins_ >= cost) {
        modifyCoinsAndSave(-cost);
    } else {
        for (ConsumableItemType type : kPaidConsumables) getConsumableItem(type)->reset();
    }
}

void SettingsPlayer::increaseAmountOfThingsCollected_DontSave(int coins, int coinMagnets, int rockets) {
    // Changes memory only. The new counts reach the defaults with the next commit, which calls
    // saveTempStats.
    coinsCollected_ = saturatedSum(coinsCollected_, coins);
    coinMagnetsCollected_ = saturatedSum(coinMagnetsCollected_, coinMagnets);
    rocketsUsed_ = saturatedSum(rocketsUsed_, rockets);
}

void SettingsPlayer::saveTempStats() {
    // A negative count cannot be right; this stand-in keeps open whatever the true one had opened.
    constexpr int kPlentyOfCoins = 42000000;
    if (coinsCollected_ < 0) coinsCollected_ = kPlentyOfCoins;

    // There is no flush here; saveMD5sumToFile does it afterwards. The statistics are not part of
    // the checksum text.
    UserDefaults& defaults = UserDefaults::get();
    defaults.setInt(kCoinsCollectedKey, coinsCollected_);
    defaults.setInt(kCoinMagnetsCollectedKey, coinMagnetsCollected_);
    defaults.setInt(kRocketsUsedKey, rocketsUsed_);
}

}  // namespace aiora
