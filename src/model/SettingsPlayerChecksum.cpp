/*
 * Detects a save whose coins or levels do not match its stored MD5, and prepares the token that
 * goes with a new best score. Each commit hashes checksumText and stores the result; at the start
 * the same text is built from the loaded values and compared. A mismatch leads to resetProgress,
 * which saves again and so leaves a matching checksum. The token and its coins are sent at once
 * and also kept, so that sendStoredScoreToken can repeat them.
 */
#include <fmt/core.h>

#include <initializer_list>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "model/LevelItem.h"
#include "model/Saturate.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "platform/BaseClassAndroid.h"
#include "platform/MD5Helper.h"

namespace aiora {

using namespace engine;

namespace {

constexpr char kChecksumKey[] = "sett_ad-uida";
constexpr char kScoreTokenProperty[] = "c1";
constexpr char kCoinsProperty[] = "c2";

// These only ever make the game harder or dearer, so a reset need not take them back.
bool survivesReset(ShopItemType type) {
    return type == SHOPITEM_SKIP_TASK ||
           (type >= SHOPITEM_TARGET_MULTIPLIER_LEVEL_1 && type <= SHOPITEM_TARGET_MULTIPLIER_LEVEL_KIDS);
}

// The score may not be published before the next start. The commit of the new best takes the value to the disk.
void sendAndKeep(const char* property, const std::string& value) {
    UserDefaults::get().setString(property, value);
    BaseClassAndroid::setPropertyToPlatform(property, value);
}

}  // namespace

// The order of the items and the separators are part of the save format: after any change existing
// saves no longer match and are reset.
std::string SettingsPlayer::checksumText() const {
    std::string text;
    auto separator = config::kSaveChecksumSeparators.begin();
    // Appends the stored levels and then the next separator. With 120 coins and glider level 2 the
    // text begins with 1202 and the first separator. There are five calls, so the configuration
    // must hold at least five separators.
    const auto endGroupWith = [&](std::initializer_list<ShopItemType> items) {
        for (ShopItemType item : items) text += std::to_string(getShopItem(item)->getStoredLevel());
        text += *separator++;
    };
    // Added up in 64 bits and cut to an int only when it is written as text.
    std::int64_t levelSum = 0;
    for (const auto& level : levels_) levelSum += level->getChecksum();

    text += std::to_string(coins_);
    endGroupWith({SHOPITEM_GLIDER});
    endGroupWith({SHOPITEM_ROPE, SHOPITEM_ROCKET_UPGRADES, SHOPITEM_MAGNET, SHOPITEM_START_BOOST});
    text += std::to_string(saturated(levelSum));
    endGroupWith({SHOPITEM_KIDS_MODE, SHOPITEM_DOUBLE_COINS, SHOPITEM_SKIP_TASK});
    endGroupWith({SHOPITEM_TARGET_MULTIPLIER_LEVEL_1, SHOPITEM_TARGET_MULTIPLIER_LEVEL_2,
                  SHOPITEM_TARGET_MULTIPLIER_LEVEL_3, SHOPITEM_TARGET_MULTIPLIER_LEVEL_4,
                  SHOPITEM_TARGET_MULTIPLIER_LEVEL_5, SHOPITEM_TARGET_MULTIPLIER_LEVEL_KIDS});
    endGroupWith({SHOPITEM_AIRBAG, SHOPITEM_LIVES, SHOPITEM_NEXT_LIFE_TIME, SHOPITEM_FREE_LIFE_RELOADS,
                  SHOPITEM_DOUBLE_LIVES_AMULET});
    return text;
}

std::string SettingsPlayer::calculateMD5sum_VERSION_2() const {
    return MD5Helper::getMD5(checksumText());
}

void SettingsPlayer::saveMD5sumToFile() {
    // Goes first, so that the statistics are part of the same flush as the checksum.
    saveTempStats();
    UserDefaults::get().setString(kChecksumKey, calculateMD5sum_VERSION_2());
    UserDefaults::get().flush();
}

void SettingsPlayer::compareMD5sumsAndResetIfFail() {
    const std::string stored = UserDefaults::get().getString(kChecksumKey);
    if (stored == calculateMD5sum_VERSION_2()) return;

    // The first start has no checksum either, and takes this way to write its defaults.
    if (!stored.empty() || UserDefaults::get().wasDamaged()) failedChecksum_ = true;
    resetProgress();
}

void SettingsPlayer::resetProgress() {
    for (const auto& item : shopItems_) {
        if (survivesReset(item->getType())) {
            // Only a level below its default is raised; a higher one stays as it is.
            item->resetIfBelowDefaultLevel();
        } else {
            item->reset();
        }
    }
    for (LevelItem* level : playableLevels_) level->reset();
    for (const auto& level : levels_) level->updateUnlockText();
    coins_ = 0;
    // Stores the zero coins and a checksum of the reset state, so the next start finds a match.
    // The all-time statistics keep their values.
    saveCurrentCoins();
}

void SettingsPlayer::updateFbScoreIfNeeded(int score) {
    if (settings_->getCurrentLevel() == LEVEL_KIDS || score <= getCurrentHighscore()) return;

    // Both factors are applied in 64 bits, because a score times its factor may not fit an int.
    const std::string token = fmt::format("{}-{}", std::int64_t{score} * config::kScoreTokenScoreFactor,
                                          std::int64_t{coins_} * config::kScoreTokenCoinsFactor);
    sendAndKeep(kScoreTokenProperty, MD5Helper::getMD5(token));
    sendAndKeep(kCoinsProperty, std::to_string(coins_));
}

void SettingsPlayer::sendStoredScoreToken() {
    for (const char* property : {kScoreTokenProperty, kCoinsProperty}) {
        // A property that was never kept is sent as -1.
        BaseClassAndroid::setPropertyToPlatform(property, UserDefaults::get().getString(property, "-1"));
    }
}

}  // namespace aiora
