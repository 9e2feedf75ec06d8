/*
 * Ends a round as soon as it has started and follows the ways on from the game over screen: taps,
 * the back key, unlock dialogs and reward notices. The best score given to endRound decides
 * whether unlocks stand in between. Without them the way leads to the shop, or to the menu after a
 * kids round on a locked level. The ranking among the made-up rivals is checked without a round.
 */
#include "app/Settings.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/BuyComplete.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/round/GameOverQuellara.h"
#include "screens/shop/ShopMenu.h"
#include "support/GameFixture.h"
#include "ui/PlomDialog.h"

namespace aiora {
namespace {

constexpr engine::Vec2 kAnywhere{640, 700};
constexpr int kLevelDialogButton = 5503;
constexpr int kPetDialogButton = 5504;
constexpr int kLoginTile = 5505;

class GameOverQuellaraTest : public testing_support::GameFixture {
protected:
    // The score is handed in before the end is reported, so the unlocks it earns are known when
    // the screen opens. With 0 there are none; with a million there are a level and a pet.
    GameScene* endRound(int bestScore = 0) {
        skipTutorial();
        GameScene* scene = startRound();
        settings()->checkIfUnlocksLevelOrPet(bestScore, LEVEL_1);
        scene->reportGameOver();
        return scene;
    }
};

TEST_F(GameOverQuellaraTest, ThePlayerRanksAmongTheRivalsOnlyByBeatingOne) {
    struct Case {
        int best;
        std::array<int, 3> scores;
        int ownRow;
    };
    // An ownRow of -1 means that the player is not listed. A best of 51 beats the 50 and takes row
    // 2, while 1670 only equals the leader and stands below him in row 1. The bests rise because
    // all cases share one game.
    for (const auto& [best, scores, ownRow] : {Case{0, {1670, 307, 50}, -1}, Case{51, {1670, 307, 51}, 2},
                                               Case{1670, {1670, 1670, 307}, 1}, Case{2000, {2000, 1670, 307}, 0}}) {
        player()->checkHighscoreAndUnlocks(best, LEVEL_1);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(GameOverQuellara::getFakeScoreListIdOrScore(row, true), scores[row]) << best;
            // Asked for an id instead of a score, the player's own row answers -1.
            EXPECT_EQ(GameOverQuellara::getFakeScoreListIdOrScore(row, false) == -1, row == ownRow) << best;
        }
    }
}

// The log-in tile is prepared beside the made-up rivals, and stays out of sight with the half that holds it.
TEST_F(GameOverQuellaraTest, APlayerWhoIsNotLoggedInMeetsTheRivalsWithoutALogInTile) {
    endRound();
    frames(30);
    EXPECT_TRUE(showsText("Poseidon: 1670"));
    EXPECT_TRUE(showsText("Hercules: 307"));
    EXPECT_EQ(findButton(kLoginTile), nullptr);
}

TEST_F(GameOverQuellaraTest, OnlyAShortTapAfterTheFirstMomentLeadsOn) {
    endRound();
    // After 20 frames a tap is still too early. Ten frames later touches count, but one held for
    // 26 frames is no tap, while one of 20 is.
    frames(20);
    tap(kAnywhere);
    EXPECT_EQ(shown<ShopMenu>(), nullptr);

    frames(10);
    down(kAnywhere);
    frames(26);
    up(kAnywhere);
    EXPECT_EQ(shown<ShopMenu>(), nullptr);

    down(kAnywhere);
    frames(20);
    up(kAnywhere);
    EXPECT_NE(shown<ShopMenu>(), nullptr);
}

TEST_F(GameOverQuellaraTest, TheBackKeyLeadsThroughBothUnlocksToTheMenu) {
    endRound(1'000'000);
    backKey();
    EXPECT_NE(findButton(kLevelDialogButton), nullptr);
    backKey();
    EXPECT_NE(findButton(kPetDialogButton), nullptr);
    // After the last unlock the key leads to the menu, not to the shop as it does in a round
    // without unlocks.
    backKey();
    frames(2);
    EXPECT_NE(shown<MenuSceneQuellara>(), nullptr);
}

TEST_F(GameOverQuellaraTest, AKidsRoundOnALockedLevelLeadsBackToTheMenuAndNotToTheShop) {
    launchMenu();
    player()->getConsumableItem(CONSUMABLE_KIDS_MODE)->setEnabledState(true);
    settings()->setCurrentLevel(LEVEL_3);
    // Without this check the test could pass on an ordinary round and prove nothing about kids
    // mode.
    ASSERT_TRUE(endRound()->getGameEngine()->isKidsModeEnabled());
    backKey();
    frames(2);
    EXPECT_EQ(shown<ShopMenu>(), nullptr);
    EXPECT_NE(shown<MenuSceneQuellara>(), nullptr);
}

TEST_F(GameOverQuellaraTest, CoinsThatThePetTakesAfterTheEndSurviveClosingTheGame) {
    GameEngine* round = endRound()->getGameEngine();
    round->addCoin(5, COIN_SOURCE_PET);
    // Read before the restart, after which the old round must not be used.
    const int collected = round->getCollectedCoins();
    engine::Director::get().enterBackground();
    restart();
    EXPECT_EQ(player()->getCoins(), collected);
}

TEST_F(GameOverQuellaraTest, ARewardPutsTheShopAsideUntilItsNoticeCloses) {
    GameScene* scene = endRound();
    backKey();
    ASSERT_NE(shown<ShopMenu>(), nullptr);

    scene->purchaseStatusChanged(true, BILLING_VIDEO_COINS_MENU);
    EXPECT_EQ(shown<ShopMenu>(), nullptr);
    EXPECT_NE(shown<BuyComplete>(), nullptr);

    // The key closes the notice only; the shop returns instead of closing with it.
    backKey();
    EXPECT_NE(shown<ShopMenu>(), nullptr);
}

TEST_F(GameOverQuellaraTest, ARewardLeavesNoUnlockDialogBehind) {
    GameScene* scene = endRound(1'000'000);
    backKey();
    // The reward arrives while the level dialog is open. Closing its notice must leave no dialog,
    // yet the unlock is not lost: the next back key shows it again.
    scene->purchaseStatusChanged(true, BILLING_VIDEO_COINS_GAMEOVER);
    backKey();
    EXPECT_EQ(shown<PlomDialog>(), nullptr);

    backKey();
    EXPECT_NE(findButton(kLevelDialogButton), nullptr);
}

}  // namespace
}  // namespace aiora
