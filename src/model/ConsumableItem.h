#pragma once

#include <string>

#include "model/ConsumableItemType.h"

namespace aiora {

class SettingsPlayer;
class ShopItem;

inline constexpr int ITEM_DISABLED = 0;
inline constexpr int ITEM_ENABLED = 1;

// A boost that the player switches on for the next round, or the kids-mode switch.
// Switching costs nothing: the coins are taken at the launch.
class ConsumableItem {
public:
    // The name key is also the storage key.
    ConsumableItem(SettingsPlayer* store, ConsumableItemType type, std::string texture, std::string nameKey);

    ConsumableItemType getType() const { return type_; }
    const std::string& getTexture() const { return texture_; }
    const std::string& getXmlNameKey() const { return nameKey_; }
    bool isEnabled() const { return enabled_; }
    bool isLocked() const;
    ShopItem* getMatchingShopItem() const;
    int getItemPrice() const;
    int getPriceIfEnabled() const { return enabled_ ? getItemPrice() : 0; }

    void setEnabledState(bool enabled);
    void reset();

private:
    SettingsPlayer* store_;
    ConsumableItemType type_;
    std::string texture_;
    std::string nameKey_;
    bool enabled_;
};

}  // namespace aiora
