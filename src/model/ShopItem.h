#pragma once

#include <cstdint>
#include <string>

#include "model/Saturate.h"
#include "model/ShopItemType.h"

namespace aiora {

class SettingsPlayer;

// One stored level of the player's catalogue: an upgrade, an owned feature or a hidden counter.
// The counters are rows too, because every row is covered by the save checksum.
class ShopItem {
public:
    // A maximum level of 0 or less means that there is none.
    ShopItem(SettingsPlayer* store, ShopItemType type, int defaultLevel, int maxLevel, std::string texture,
             std::string nameKey, std::string descriptionKey, std::string unitKey);

    ShopItemType getType() const { return type_; }
    int getItemLevel() const { return saturated(level_); }
    // The level as stored: the row of the next life's time holds an epoch second, which outgrows 32 bits.
    std::int64_t getStoredLevel() const { return level_; }
    bool isAtMaxLevel() const { return level_ >= maxLevel_; }

    // What the level gives in a round: ropes, seconds of magnet or glider, and so on.
    int getCurrentAmount() const;
    std::string getCurrentAmountAsStr() const;
    int getNextUpgradeAmount() const;

    // The price of the next level; -1 for what is not sold for coins.
    int getItemPrice() const;
    bool isLocked() const;
    int getCurrentAmount_OfUnlocking() const;

    const std::string& getTexture() const { return texture_; }
    const std::string& getXmlNameKey() const { return nameKey_; }
    const std::string& getXmlDescriptionKey() const { return descriptionKey_; }
    std::string getUpgradeInfoStr() const;
    std::string getCurrentAmountInfoStr() const;

    bool buyItemAndDecreaseMoney();
    void setLevel(std::int64_t level, bool commit);
    void reset();
    void resetIfBelowDefaultLevel();

private:
    std::int64_t clamped(std::int64_t level) const;

    SettingsPlayer* store_;
    ShopItemType type_;
    int defaultLevel_;
    int maxLevel_;
    std::string storageKey_;
    std::string texture_;
    std::string nameKey_;
    std::string descriptionKey_;
    std::string unitKey_;
    std::int64_t level_;
};

}  // namespace aiora
