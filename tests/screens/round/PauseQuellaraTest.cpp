#include "screens/round/PauseQuellara.h"

#include "engine/scene/Director.h"
#include "game/round/GameScene.h"
#include "screens/menu/BuyComplete.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/TaskList.h"
#include "support/GameFixture.h"
#include "ui/PlomDialog.h"

namespace aiora {
namespace {

enum ButtonId { kResume = 0, kTasks = 1, kMenu = 4, kExitYes = 5, kSkipFirstTask = 2, kConfirmSkip = 5 };

class PauseQuellaraTest : public testing_support::GameFixture {
protected:
    PauseQuellaraTest() {
        skipTutorial();
        scene = startRound();
        scene->pause();
    }

    GameScene* scene = nullptr;
};

TEST_F(PauseQuellaraTest, TheButtonsWaitForTheFingerThatPaused) {
    press(kResume);
    EXPECT_TRUE(scene->isPauseLayerVisible());

    frames(3);
    press(kResume);
    EXPECT_FALSE(scene->isPauseLayerVisible());
    EXPECT_FALSE(engine::Director::get().isPaused());
}

TEST_F(PauseQuellaraTest, LeavingTheRoundFindsTheMenuRunning) {
    frames(5);
    press(kMenu);
    press(kExitYes);
    frames(2);
    EXPECT_NE(shown<MenuSceneQuellara>(), nullptr);
    EXPECT_FALSE(engine::Director::get().isPaused());
    EXPECT_DOUBLE_EQ(engine::Director::get().getFrameInterval(), 1.0 / 60);
}

TEST_F(PauseQuellaraTest, TheTaskListReturnsAfterTheCoinOffersAndTheirReward) {
    frames(5);
    press(kTasks);
    press(kSkipFirstTask);
    press(kConfirmSkip);
    ASSERT_NE(shown<GetMoreCoins>(), nullptr);

    scene->purchaseStatusChanged(true, BILLING_REWARD_WALL_1);
    EXPECT_EQ(shown<GetMoreCoins>(), nullptr);
    EXPECT_EQ(shown<TaskList>(), nullptr);

    backKey();
    EXPECT_EQ(shown<BuyComplete>(), nullptr);
    EXPECT_NE(shown<TaskList>(), nullptr);
}

TEST_F(PauseQuellaraTest, ARewardLeavesNoExitDialogBehind) {
    frames(5);
    press(kMenu);
    scene->purchaseStatusChanged(true, BILLING_REWARD_WALL_1);
    backKey();
    EXPECT_EQ(shown<PlomDialog>(), nullptr);
    EXPECT_TRUE(scene->isPauseLayerVisible());
}

}  // namespace
}  // namespace aiora
