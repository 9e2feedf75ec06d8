/*
 * Runs a started round through the dialogs that hold it: the offer to continue, the rope pack and
 * the level notices. The fixture skips the tutorial and starts a round, so every test begins with
 * its own scene. A test opens a dialog through the scene, presses buttons by identifier or sends
 * the back key, and then checks the coins, the ropes and whether the engine still counts as
 * paused.
 */
#include "app/Settings.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/BuyComplete.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/round/GameTimers.h"
#include "support/GameFixture.h"
#include "tasks/AchievementManager.h"
#include "ui/PlomButton.h"

namespace aiora {
namespace {

class GameTimersTest : public testing_support::GameFixture {
protected:
    GameTimersTest() {
        skipTutorial();
        scene = startRound();
    }

    bool roundIsHeld() const { return scene->getGameEngine()->getGameState() == GAME_STATE_PAUSED; }

    GameScene* scene = nullptr;
};

TEST_F(GameTimersTest, TheContinueOfferRunsOutAfterFiveSeconds) {
    // At 60 frames a second the five seconds are 300 frames: after 295 the offer still stands,
    // after 305 it is gone and the round goes on.
    scene->showBuyAirbagDialog(0);
    frames(295);
    EXPECT_NE(findButton(GameTimers::kBuyContinue), nullptr);
    EXPECT_TRUE(roundIsHeld());

    frames(10);
    EXPECT_EQ(findButton(GameTimers::kBuyContinue), nullptr);
    EXPECT_FALSE(roundIsHeld());
}

TEST_F(GameTimersTest, TheContinueOfferWaitsForAPlayerWhoWentForCoins) {
    scene->showBuyAirbagDialog(0);
    press(GameTimers::kBuyContinue);
    ASSERT_NE(shown<GetMoreCoins>(), nullptr);

    // The call takes a difference, not a total, so this leaves exactly 1000 coins, which the
    // continue below spends down to 0.
    settings()->modifyCoinsAndSave(1000 - player()->getCoins());
    scene->purchaseStatusChanged(true, BILLING_REWARD_WALL_1);
    frames(70);
    tap({640, 700});
    EXPECT_EQ(scene->getGameOverLayer(), nullptr);

    // 400 frames outlast the offer's usual 300, so a countdown still running would have ended it
    // here.
    frames(400);
    EXPECT_TRUE(roundIsHeld());
    press(GameTimers::kBuyContinue);
    EXPECT_EQ(player()->getCoins(), 0);
    EXPECT_FALSE(roundIsHeld());
}

TEST_F(GameTimersTest, AVideoWatchedForAContinuePaysWhileTheOfferStands) {
    scene->showBuyAirbagDialog(0);
    press(GameTimers::kBuyContinue);
    settings()->getAchievementManager()->cciVideoAdWatchedSuccesfully();
    frames(1);
    EXPECT_EQ(player()->getCoins(), 200);
    EXPECT_NE(shown<BuyComplete>(), nullptr);
}

TEST_F(GameTimersTest, ARopePackAddsFiveRopesAndRaisesThePrice) {
    // The first pack takes 1000 of the 1500 coins. The 500 left do not pay for the second, so that
    // press leads to the coin offers.
    settings()->modifyCoinsAndSave(1500 - player()->getCoins());
    const int ropes = scene->getGameEngine()->ropesLeft();
    scene->buyMoreRopes();
    press(GameTimers::kBuyRopes);
    EXPECT_EQ(scene->getGameEngine()->ropesLeft(), ropes + 5);
    EXPECT_EQ(player()->getCoins(), 500);

    scene->buyMoreRopes();
    press(GameTimers::kBuyRopes);
    EXPECT_NE(shown<GetMoreCoins>(), nullptr);
    // The first back key only closes the coin offers, with the round still held; the second lets
    // it go on.
    backKey();
    EXPECT_TRUE(roundIsHeld());
    backKey();
    EXPECT_FALSE(roundIsHeld());
    EXPECT_EQ(player()->getCoins(), 500);
}

TEST_F(GameTimersTest, TheLevelNoticesButtonsKeepOffTheFramesCorners) {
    scene->updateScore(2'000'001, 0, 0, false);
    const PlomButton* go = findButton(GameTimers::kGoToNextLevel);
    ASSERT_NE(go, nullptr);
    const engine::Node* box = go->getParent();
    // The frame's rosettes reach 47 of its 1024 pixels in from either side; a pressed button grows by a tenth.
    const float clear = box->getContentSize().width * (0.5f - 47.0f / 1024);
    for (const int id : {GameTimers::kGoToNextLevel, GameTimers::kKeepPlaying}) {
        const engine::Rect picture = findButton(id)->getPictureBox();
        // Edges are measured from the frame's middle, so the farther side counts. Growing by a
        // tenth about the centre adds a twentieth of the width to each side.
        const float reach = std::max(-picture.minX(), picture.maxX()) + 0.05f * picture.size.width;
        EXPECT_LT(reach, clear) << id;
    }
}

TEST_F(GameTimersTest, TheEndOfTheLastLevelLeadsNowhereAndIgnoresTheBackKey) {
    settings()->setCurrentLevel(LEVEL_5);
    scene->updateScore(2'000'001, 0, 0, false);
    EXPECT_EQ(findButton(GameTimers::kGoToNextLevel), nullptr);

    backKey();
    EXPECT_TRUE(roundIsHeld());
    press(GameTimers::kKeepPlaying);
    EXPECT_FALSE(roundIsHeld());
}

}  // namespace
}  // namespace aiora
