#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ConsumableItemType.h"
#include "model/ILivesInFileCallback.h"
#include "model/Level.h"
#include "model/ShopItemType.h"

namespace aiora {

class ConsumableItem;
class LevelItem;
class LivesHandler;
class Settings;
class ShopItem;

inline constexpr char SETTINGS_HAS_REQUESTED_FRIENDS[] = "sett_hsrq";
inline constexpr char SETTINGS_HAS_LOGGED_TO_FABO[] = "sett_hsfoo";
inline constexpr char SETTINGS_HAS_PLAYED_TUTORIAL[] = "sett_hspt";
inline constexpr char SETTINGS_USER_REQUESTED_LIVES[] = "sett_rqlv";
inline constexpr char SETTINGS_USER_RECEIVED_LIVES[] = "sett_rclv";
inline constexpr char SETTINGS_USER_GAVE_LIVES[] = "sett_gvlv";
inline constexpr char SETTINGS_SHOPTUTORIALS_SHOWN[] = "sett_shts";

enum LifeReloadType : int {
    LIFE_RELOAD_FREE = 0,
    LIFE_RELOAD_FREE_FACEBOOK = 2,
    LIFE_RELOAD_FREE_FRIENDS = 3,
    LIFE_RELOAD_NEEDS_FACEBOOK = 4,
    LIFE_RELOAD_NEEDS_FRIENDS = 5,
    LIFE_RELOAD_NONE = 6,
};

// The player's progress: coins, upgrades, boosts, levels, lives and statistics, written through to the user defaults.
// A commit stores the coins, the statistics and a checksum, and flushes; a save that fails the checksum is reset.
class SettingsPlayer final : public ILivesInFileCallback {
public:
    SettingsPlayer();
    ~SettingsPlayer();
    SettingsPlayer(const SettingsPlayer&) = delete;
    SettingsPlayer& operator=(const SettingsPlayer&) = delete;

    Settings* getSettings() const { return settings_; }
    LivesHandler* getLivesHandler() const { return lives_.get(); }

    // Storage for the catalogue's rows.
    int getItemLevel_FROM_SHOPITEM(const std::string& key, int defaultValue) const;
    void saveItemLevel_FROM_SHOPITEM(const std::string& key, int value, bool commit);
    std::int64_t getWideItemLevel_FROM_SHOPITEM(const std::string& key, std::int64_t defaultValue) const;
    void saveWideItemLevel_FROM_SHOPITEM(const std::string& key, std::int64_t value, bool commit);
    void saveCurrentCoins();

    // Coins.
    int getCoins() const { return coins_; }
    int getCoinsWithoutConsumables() const { return coins_; }
    // The coins as shown: before a round, less the price of the boosts that are switched on.
    int getCoinsNew();
    // Switches every boost off when the coins do not cover them.
    int getCoinsAfterConsumablesAlways();
    void modifyCoinsAndSave(int delta);

    // Boosts.
    ConsumableItem* getConsumableItem(ConsumableItemType type) const;
    void setConsumableItemsIncludedInCoinsHAX(bool included);
    int getCurrentTotalCostOfConsumables() const;
    void resetConsumablesIfNotEnoughMoney();
    void resetConsumableItemsToDisabled();
    void decreaseMoneyForEnabledConsumables();

    // Upgrades and owned features.
    ShopItem* getShopItem(ShopItemType type) const;
    float getFlyerTimeInSeconds() const;
    int getCurrentTargetBlockMultiplier(Level level) const;
    bool increaseAndSaveCurrentTargetBlockMultiplier(Level level);
    bool hasDoubleCoins() const;
    bool doubleCoinsLocked() const;
    bool isKidsModeBought() const;
    bool isAdsEnabled() const { return !isKidsModeBought(); }

    // Levels and scores.
    LevelItem* getLevelItem(Level level) const;
    const std::vector<LevelItem*>& getPlayableLevels() const { return playableLevels_; }
    int getCurrentBestScoreForCurrentLevel() const;
    LevelItem* getCurrentMaxLevel() const;
    std::string getCurrentMaxLevelString() const;
    int getCurrentHighscore() const;
    std::string getCurrentHighscoreStr() const;
    int getCurrentHighscoreIfNotUploaded() const;
    int getCurrentLevelIfNotUploaded() const;
    void publishScoreSuccess(int score);
    // Answers the last level that the score opened, or LEVEL_NONE.
    Level checkHighscoreAndUnlocks(int score, Level level);

    // All-time statistics.
    void increaseAmountOfThingsCollected_DontSave(int coins, int coinMagnets, int rockets);
    int getTotalAmountOfCoinsCollected() const { return coinsCollected_; }
    int getTotalAmountOfCoinMagnetsCollected() const { return coinMagnetsCollected_; }
    int getTotalAmountOfRocketsUsed() const { return rocketsUsed_; }
    void saveTempStats();

    // Friends and tutorials.
    bool getHasRequestedFriends() const { return hasRequestedFriends_; }
    void userJustRequestedFriends();
    void completeHasRequestedFriends();
    bool getHasLoggedInToFabo() const { return hasLoggedInToFabo_; }
    void userLoggedInToFaboSuccess();
    void completeHasLoggedInToFabo();
    void setHasPlayedTutorialAtLeastOnce(bool played, bool flush);
    bool getHasPlayedTutorialAtLeastOnce() const;
    void userRequestedLife(bool flush);
    void userReceivedLife(bool flush);
    void userGaveLife(bool flush);
    void incrementAmountOfShopTutorialShown(bool flush);
    int getLivesRequested() const;
    int getLivesGiven() const;
    int getShopTutorialsShown() const;

    // Lives, and the free reloads that fill them at once.
    int getAmountOfFreeLifeReloads() const;
    bool isLifeReloadAvailable(LifeReloadType& kind) const;
    void useReload_AndSetLivesToMax();
    void giveFreeLifeReloadIfHasNotGottenFarEnough();
    int getAmountOfLives_FromDisk(int defaultValue) const override;
    std::int64_t getNextlifeAt_FromDisk(std::int64_t defaultValue) const override;
    void setAmountOfLives_ToDisk(int lives, bool commit) override;
    void setNextlifeAt_ToDisk(std::int64_t epochSecond, bool commit) override;
    bool getHasBoughtDoubleLivesAmulet_ToDisk() const override;

    // The save checksum and the score token.
    std::string calculateMD5sum_VERSION_2() const;
    void saveMD5sumToFile();
    void compareMD5sumsAndResetIfFail();
    bool hasFailedChecksum() const { return failedChecksum_; }
    void resetHasFaileChecksum() { failedChecksum_ = false; }
    // To be called before the round's score is stored: the token goes out only for a new best.
    void updateFbScoreIfNeeded(int score);
    static void sendStoredScoreToken();

private:
    void createShopItems();
    void createConsumables();
    void createLevels();
    int itemLevel(ShopItemType type) const;
    LevelItem* levelWithBestScore() const;
    static void storePublishedScore(int score);
    std::string checksumText() const;
    void resetProgress();
    static void incrementIntegerForKey(const std::string& key, bool flush);

    Settings* settings_;
    std::vector<std::unique_ptr<ShopItem>> shopItems_;
    std::vector<std::unique_ptr<ConsumableItem>> consumables_;
    std::vector<std::unique_ptr<LevelItem>> levels_;
    std::vector<LevelItem*> playableLevels_;
    std::unique_ptr<LivesHandler> lives_;
    int coins_ = 0;
    int coinsCollected_ = 0;
    int coinMagnetsCollected_ = 0;
    int rocketsUsed_ = 0;
    bool consumablesIncludedInCoins_ = false;
    bool hasRequestedFriends_ = false;
    bool hasLoggedInToFabo_ = false;
    bool failedChecksum_ = false;
};

}  // namespace aiora
