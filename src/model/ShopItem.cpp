/*
 * Turns one stored level into what the shop shows and charges: the amount it gives, the gain and
 * price of the next level, and whether it is still locked. Amounts come from a formula per type,
 * prices and locks from small tables searched by type. The level is read from the SettingsPlayer
 * once, at construction, and later changes go through setLevel, which updates the member and the
 * store together. A purchase raises the level first and saves along with the coins.
 */
#include "model/ShopItem.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "model/Saturate.h"
#include "model/SettingsPlayer.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

// The first six prices are hand-picked; from there on each level costs the same amount more.
struct PriceCurve {
    ShopItemType type;
    std::array<int, 6> first;
    int perLevel;
    // Makes the straight line carry on from the hand-picked prices: SHOPITEM_ROPE at level 6 costs
    // 200 * 6 + 500 = 1700, one step of 200 above the 1500 of level 5.
    int offset;
};

constexpr std::array kPriceCurves{
    PriceCurve{SHOPITEM_MAGNET, {500, 2000, 4000, 6000, 10000, 20000}, 10000, -30000},
    PriceCurve{SHOPITEM_ROPE, {200, 400, 700, 1000, 1200, 1500}, 200, 500},
    PriceCurve{SHOPITEM_ROCKET_UPGRADES, {1000, 2000, 4000, 7000, 10000, 20000}, 10000, -30000},
    PriceCurve{SHOPITEM_SKIP_TASK, {1000, 1200, 1400, 1600, 1800, 2000}, 200, 1000},
    PriceCurve{SHOPITEM_GLIDER, {500, 2000, 4000, 7000, 10000, 20000}, 10000, -30000},
    PriceCurve{SHOPITEM_START_BOOST, {1000, 3000, 7000, 14000, 20000, 40000}, 20000, -60000},
    PriceCurve{SHOPITEM_AIRBAG, {1000, 2000, 4000, 10000, 20000, 40000}, 20000, -60000},
};

constexpr int kNotForSale = -1;
constexpr int kPriceOfLivesRows = 1000000;

// An upgrade is offered only once the player has met the thing that it improves.
struct Lock {
    ShopItemType type;
    int (SettingsPlayer::*progress)() const;
    int needed;
};

constexpr std::array kLocks{
    Lock{SHOPITEM_MAGNET, &SettingsPlayer::getTotalAmountOfCoinMagnetsCollected, 5},
    Lock{SHOPITEM_DOUBLE_COINS, &SettingsPlayer::getTotalAmountOfCoinsCollected, 500},
    Lock{SHOPITEM_ROCKET_UPGRADES, &SettingsPlayer::getTotalAmountOfRocketsUsed, 10},
};

// The pointer leads into the table itself, so the table must outlive it, as the constants above
// do. A type without a row gives null.
template <class Row, std::size_t size>
const Row* findRow(const std::array<Row, size>& table, ShopItemType type) {
    const auto row = std::ranges::find(table, type, &Row::type);
    return row != table.end() ? &*row : nullptr;
}

std::int64_t amountAt(ShopItemType type, std::int64_t level) {
    constexpr std::array kGliderSeconds{3, 5, 7, 10, 13};
    switch (type) {
        case SHOPITEM_MAGNET: return 3 * level + 3;
        case SHOPITEM_ROPE: return level + 5;
        case SHOPITEM_ROCKET_UPGRADES: return level + 1;
        case SHOPITEM_GLIDER:
            // The formula continues the list: level 4 gives the last entry, 13, and level 5 gives
            // 3 * 5 + 1 = 16. A negative level reads the first entry instead of indexing before
            // the array.
            return level < std::ssize(kGliderSeconds) ? kGliderSeconds[std::max<std::int64_t>(level, 0)]
                                                      : 3 * level + 1;
        default: return 5 * level;
    }
}

}  // namespace

// level_ is declared last in the class and so initialized last; it needs storageKey_ to read the
// store and maxLevel_ to clamp what was read.
ShopItem::ShopItem(SettingsPlayer* store, ShopItemType type, int defaultLevel, int maxLevel, std::string texture,
                   std::string nameKey, std::string descriptionKey, std::string unitKey)
    : store_(store),
      type_(type),
      defaultLevel_(defaultLevel),
      maxLevel_(maxLevel),
      storageKey_("si_" + std::to_string(type)),
      texture_(std::move(texture)),
      nameKey_(std::move(nameKey)),
      descriptionKey_(std::move(descriptionKey)),
      unitKey_(std::move(unitKey)),
      level_(clamped(store->getWideItemLevel_FROM_SHOPITEM(storageKey_, defaultLevel))) {}

std::int64_t ShopItem::clamped(std::int64_t level) const {
    return maxLevel_ > 0 ? std::min<std::int64_t>(level, maxLevel_) : level;
}

int ShopItem::getCurrentAmount() const {
    return saturated(amountAt(type_, level_));
}

std::string ShopItem::getCurrentAmountAsStr() const {
    return std::to_string(getCurrentAmount());
}

int ShopItem::getNextUpgradeAmount() const {
    // The gain is the difference between two levels, since the steps can vary: SHOPITEM_GLIDER
    // going from level 1 to 2 gains 7 - 5 = 2.
    return saturated(amountAt(type_, level_ + 1) - amountAt(type_, level_));
}

int ShopItem::getItemPrice() const {
    if (const PriceCurve* curve = findRow(kPriceCurves, type_)) {
        const int level = getItemLevel();
        return level < std::ssize(curve->first) ? curve->first[std::max(level, 0)]
                                                : curve->perLevel * level + curve->offset;
    }
    // Types with a price curve have already returned. The last comparison below relies on the
    // numeric order of ShopItemType, so moving a type in the enum can switch its price between 0
    // and 1000000.
    if (type_ == SHOPITEM_DOUBLE_COINS || type_ == SHOPITEM_KIDS_MODE) return kNotForSale;
    // The target multipliers are raised by buying them for nothing.
    return type_ <= SHOPITEM_TARGET_MULTIPLIER_LEVEL_KIDS ? 0 : kPriceOfLivesRows;
}

bool ShopItem::isLocked() const {
    const Lock* lock = findRow(kLocks, type_);
    return lock && getCurrentAmount_OfUnlocking() < lock->needed;
}

int ShopItem::getCurrentAmount_OfUnlocking() const {
    const Lock* lock = findRow(kLocks, type_);
    return lock ? (store_->*lock->progress)() : 0;
}

std::string ShopItem::getUpgradeInfoStr() const {
    if (type_ == SHOPITEM_ROCKET_UPGRADES || type_ == SHOPITEM_DOUBLE_COINS) return Localization::getStr(unitKey_);
    const int gain = getNextUpgradeAmount();
    // A gain of exactly 1, as each level of SHOPITEM_ROPE gives, takes the text under the key with
    // "single" appended.
    return fmt::format("+{} {}", gain, Localization::getStr(gain == 1 ? unitKey_ + "single" : unitKey_));
}

std::string ShopItem::getCurrentAmountInfoStr() const {
    return fmt::format("{} {}", getCurrentAmount(), Localization::getStr(unitKey_));
}

bool ShopItem::buyItemAndDecreaseMoney() {
    // Taken before the level rises, because the price depends on it: a rope at level 2 costs 700,
    // at level 3 already 1000.
    const int price = getItemPrice();
    // Without a maximum, isAtMaxLevel compares with 0 or less and would be true from the start, so
    // it counts only when maxLevel_ is positive.
    if (store_->getCoinsNew() < price || (maxLevel_ > 0 && isAtMaxLevel())) return false;

    // One commit for both, so that the level is never on disk without its price paid.
    setLevel(level_ + 1, false);
    store_->modifyCoinsAndSave(-price);
    return true;
}

void ShopItem::setLevel(std::int64_t level, bool commit) {
    level_ = clamped(level);
    store_->saveWideItemLevel_FROM_SHOPITEM(storageKey_, level, commit);
}

void ShopItem::reset() {
    setLevel(defaultLevel_, false);
}

void ShopItem::resetIfBelowDefaultLevel() {
    if (level_ < defaultLevel_) reset();
}

}  // namespace aiora
