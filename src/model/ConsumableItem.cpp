/*
 * Prices the consumables and keeps each one's on/off state in the store under its name key. The
 * price starts from a fixed base and may grow with the level of the matching shop item.
 */
#include "model/ConsumableItem.h"

#include <array>
#include <utility>

#include "model/LevelItem.h"
#include "model/Saturate.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"

namespace aiora {
namespace {

// The price is basePrice plus pricePerUpgrade for each level of the upgrade item.
struct Terms {
    ShopItemType upgrade;
    int basePrice;
    int pricePerUpgrade;
};

// By ConsumableItemType.
constexpr std::array kTerms{
    Terms{SHOPITEM_AIRBAG, 200, 0},
    Terms{SHOPITEM_START_BOOST, 200, 50},
    Terms{SHOPITEM_GLIDER, 200, 50},
    Terms{SHOPITEM_KIDS_MODE, 0, 0},
};

}  // namespace

// The stored state is read through the member nameKey_, as the parameter has been moved from by
// then.
ConsumableItem::ConsumableItem(SettingsPlayer* store, ConsumableItemType type, std::string texture, std::string nameKey)
    : store_(store),
      type_(type),
      texture_(std::move(texture)),
      nameKey_(std::move(nameKey)),
      enabled_(store->getItemLevel_FROM_SHOPITEM(nameKey_, ITEM_DISABLED) == ITEM_ENABLED) {}

bool ConsumableItem::isLocked() const {
    return type_ == CONSUMABLE_GLIDER && !store_->getLevelItem(LEVEL_2)->isUnlocked();
}

ShopItem* ConsumableItem::getMatchingShopItem() const {
    return store_->getShopItem(kTerms[type_].upgrade);
}

int ConsumableItem::getItemPrice() const {
    // The 64-bit type keeps the product from overflowing before the sum is saturated. A start
    // boost at upgrade level 3 costs 200 + 3 * 50 = 350.
    const std::int64_t upgrades = getMatchingShopItem()->getItemLevel();
    return saturatedSum(kTerms[type_].basePrice, kTerms[type_].pricePerUpgrade * upgrades);
}

void ConsumableItem::setEnabledState(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    store_->saveItemLevel_FROM_SHOPITEM(nameKey_, enabled ? ITEM_ENABLED : ITEM_DISABLED, true);
}

void ConsumableItem::reset() {
    enabled_ = false;
    // Writes even when the item is already off, unlike setEnabledState().
    store_->saveItemLevel_FROM_SHOPITEM(nameKey_, ITEM_DISABLED, false);
}

}  // namespace aiora
