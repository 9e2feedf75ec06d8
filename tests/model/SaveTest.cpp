/*
 * Checks that progress survives a restart, that a value changed behind the game's back is noticed,
 * and that a save is written as a whole. Progress goes from the player through UserDefaults to the
 * file, together with an MD5 checksum over its values. At the next start the checksum is compared:
 * if it fails, part of the progress is reset and stored anew. The last case kills a process in the
 * middle of saving to see which state is left.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <limits>
#include <random>

#include "app/BuildConfig.h"
#include "engine/storage/UserDefaults.h"
#include "model/LevelItem.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "platform/MD5Helper.h"
#include "support/GameFixture.h"

namespace aiora {
namespace {

using engine::UserDefaults;

class Save : public testing_support::GameFixture {
protected:
    static int levelOf(ShopItemType type) { return player()->getShopItem(type)->getItemLevel(); }
    static void setLevelOf(ShopItemType type, int level) { player()->getShopItem(type)->setLevel(level, true); }

    // The text has a "|" where each separator goes.
    static std::string checksumOf(std::string text) {
        // Each separator replaces the first bar still there, so they are used in their order. With
        // too few bars find returns npos and at throws, so a wrong text cannot pass unnoticed.
        for (char separator : config::kSaveChecksumSeparators) text.at(text.find('|')) = separator;
        return MD5Helper::getMD5(text);
    }

    void editAndRestart(const char* key, int value) {
        // The value goes past the player, so the stored checksum still belongs to the old one. The
        // flush has to come before the restart, which reads the file.
        UserDefaults::get().setInt(key, value);
        UserDefaults::get().flush();
        restart();
    }
};

TEST_F(Save, TheFirstStartStoresTheDefaultsWithoutComplaint) {
    EXPECT_FALSE(player()->hasFailedChecksum());
    restart();
    EXPECT_FALSE(player()->hasFailedChecksum());
    EXPECT_EQ(UserDefaults::get().getString("sett_ad-uida"), checksumOf("00|0000|1110|000000|09999-141|"));
    EXPECT_EQ(player()->getLivesHandler()->getLivesRemaining(), 10);
    EXPECT_TRUE(player()->hasDoubleCoins());
    EXPECT_FALSE(player()->isAdsEnabled());
}

TEST_F(Save, EveryValueHasItsPlaceInTheChecksum) {
    // The levels differ from one another, so two that changed places would give another text. The
    // coins, 123, and the level 5 make "1235", and the levels 61 to 66 stand side by side in the
    // fourth part.
    const int levels[]{17, 16, 1, 9, 44, 5, 3, 2, 0, 61, 62, 63, 64, 65, 66, 7, 888, 6, -1};
    for (int type = 0; type < std::ssize(levels); ++type) setLevelOf(ShopItemType(type), levels[type]);
    player()->modifyCoinsAndSave(123);
    player()->checkHighscoreAndUnlocks(10000, LEVEL_1);
    EXPECT_EQ(player()->calculateMD5sum_VERSION_2(), checksumOf("1235|169173|100020144|616263646566|278886-1|"));
}

TEST_F(Save, AnEditResetsWhatCanBeGainedAndKeepsTheRest) {
    const auto upgrades = {SHOPITEM_MAGNET, SHOPITEM_ROPE,        SHOPITEM_ROCKET_UPGRADES,
                           SHOPITEM_GLIDER, SHOPITEM_START_BOOST, SHOPITEM_AIRBAG};
    const auto kept = {SHOPITEM_SKIP_TASK, SHOPITEM_TARGET_MULTIPLIER_LEVEL_1, SHOPITEM_TARGET_MULTIPLIER_LEVEL_KIDS};
    for (ShopItemType type : upgrades) setLevelOf(type, 2);
    for (ShopItemType type : kept) setLevelOf(type, 3);
    setLevelOf(SHOPITEM_TARGET_MULTIPLIER_LEVEL_2, -5);
    player()->increaseAmountOfThingsCollected_DontSave(70, 8, 9);
    player()->useReload_AndSetLivesToMax();
    player()->getLivesHandler()->decreaseLife();
    for (Level level : {LEVEL_1, LEVEL_5, LEVEL_KIDS}) player()->checkHighscoreAndUnlocks(2000000, level);

    editAndRestart("chhaba", 99999);
    EXPECT_TRUE(player()->hasFailedChecksum());
    EXPECT_EQ(player()->getCoins(), 0);
    for (ShopItemType type : upgrades) EXPECT_EQ(levelOf(type), 0) << type;
    for (ShopItemType type : kept) EXPECT_EQ(levelOf(type), 3) << type;
    EXPECT_EQ(levelOf(SHOPITEM_TARGET_MULTIPLIER_LEVEL_2), 0);
    EXPECT_EQ(levelOf(SHOPITEM_NEXT_LIFE_TIME), -1);
    EXPECT_EQ(player()->getLivesHandler()->getLivesRemaining(), 10);
    EXPECT_EQ(player()->getAmountOfFreeLifeReloads(), 4);
    EXPECT_EQ(player()->getCurrentHighscore(), 0);
    EXPECT_EQ(player()->getCurrentMaxLevel()->getLevelId(), LEVEL_1);
    EXPECT_EQ(player()->getLevelItem(LEVEL_2)->getUnlockRatioText(), "0/10000");
    EXPECT_TRUE(player()->getLevelItem(LEVEL_KIDS)->isUnlocked());
    EXPECT_EQ(player()->getLevelItem(LEVEL_KIDS)->getHighscore(), 2000000);
    EXPECT_EQ(player()->getTotalAmountOfCoinsCollected(), 70);

    // The reset must have been stored with a checksum that fits, or each start would reset the
    // progress again.
    restart();
    EXPECT_FALSE(player()->hasFailedChecksum());
}

TEST_F(Save, AHandRaisedTargetMultiplierFailsTheCheckAndIsKept) {
    player()->modifyCoinsAndSave(500);
    editAndRestart("si_9", 7);
    EXPECT_TRUE(player()->hasFailedChecksum());
    EXPECT_EQ(levelOf(SHOPITEM_TARGET_MULTIPLIER_LEVEL_1), 7);
    EXPECT_EQ(player()->getCoins(), 0);
}

TEST_F(Save, TheTokenOfTheBestScoreIsKeptForTheNextStart) {
    // The purse holds 10, 20 and 30 coins in the three rounds. The token is expected with 700 and
    // 10, so neither an equal score nor a lower one may replace it.
    for (const int score : {700, 700, 300}) {
        player()->modifyCoinsAndSave(10);
        player()->updateFbScoreIfNeeded(score);
        player()->checkHighscoreAndUnlocks(score, LEVEL_1);
    }
    restart();
    const std::string text = std::to_string(700 * config::kScoreTokenScoreFactor) + "-" +
                             std::to_string(10 * config::kScoreTokenCoinsFactor);
    EXPECT_EQ(UserDefaults::get().getString("c1"), MD5Helper::getMD5(text));
    EXPECT_EQ(UserDefaults::get().getString("c2"), "10");
}

TEST_F(Save, NumbersStopAtTheirLimit) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The second round would take both sums past the largest int, so they have to stop there
    // instead of wrapping round to a negative number.
    for (int i = 0; i < 2; ++i) {
        player()->increaseAmountOfThingsCollected_DontSave(kMost, 0, 0);
        player()->modifyCoinsAndSave(kMost);
    }
    player()->updateFbScoreIfNeeded(kMost);
    restart();
    EXPECT_EQ(player()->getCoins(), kMost);
    EXPECT_EQ(player()->getTotalAmountOfCoinsCollected(), kMost);

    editAndRestart("sett_fsfder20fpr", kMost);
    EXPECT_TRUE(player()->hasFailedChecksum());
}

TEST_F(Save, AProcessKilledWhileCommittingLeavesTheOldProgressOrTheNew) {
    // Both processes must see the counter, and ordinary memory would be copied at the fork, so it
    // lies in a shared mapping.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    std::atomic<int>& committed = *std::construct_at(static_cast<std::atomic<int>*>(shared), 0);
    std::mt19937 random(1);

    for (int run = 0; run < 200 && !HasFailure(); ++run) {
        const int before = committed = player()->getCoins();
        // The child has no writer thread of its own but the one that it starts.
        UserDefaults::get().waitUntilWritten();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child stays in this loop until it is killed, so it cannot run on into the checks or
        // the next case.
        while (child == 0) {
            // The level is set without a save of its own and goes out with the coins. Any complete
            // save thus has a level equal to the coins modulo 1000, such as 234 for 1234 coins,
            // and a mixture of two saves would show.
            player()->getShopItem(SHOPITEM_ROPE)->setLevel((player()->getCoins() + 1) % 1000, false);
            player()->modifyCoinsAndSave(1);
            UserDefaults::get().waitUntilWritten();
            committed = player()->getCoins();
        }
        // The kill should hit a child that is busy saving, so the first commit is awaited. waitpid
        // gives 0 while the child lives; if it dies early, the case fails instead of waiting for
        // ever.
        while (committed == before) {
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
            usleep(50);
        }
        usleep(random() % 3000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        restart();
        const int coins = player()->getCoins();
        EXPECT_FALSE(player()->hasFailedChecksum());
        // The child may be killed after a save is written but before it raises the counter. With 7
        // in the counter, 7 or 8 coins are therefore right.
        EXPECT_TRUE(coins == committed || coins == committed + 1) << coins << " after " << committed;
        EXPECT_EQ(levelOf(SHOPITEM_ROPE), coins % 1000);
    }
    munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
}  // namespace aiora
