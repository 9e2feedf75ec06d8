/*
 * Checks the pause layer of a round: when its buttons start to answer, how the round is left, and
 * what returns after coin offers, rewards and a reload. The fixture's constructor already pauses
 * the round, so each test starts on the pause layer with no frame passed yet. Tests therefore let
 * a few frames go by before they press a button that should work.
 */
#include "app/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "game/round/GameScene.h"
#include "screens/menu/BuyComplete.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/round/PauseQuellara.h"
#include "screens/shop/TaskList.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "support/GameFixture.h"
#include "ui/PlomDialog.h"
#include "ui/SlideMenu.h"

namespace aiora {
namespace {

// The numbers are unique only within what is on show: 5 confirms the exit after kMenu and the skip
// after kSkipFirstTask.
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
    // No frame has passed since the constructor paused, so this press is ignored; after three
    // frames the same press resumes the round.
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

    // The back key closes the reward, and only then does the task list show again.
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

TEST_F(PauseQuellaraTest, ThePromotionsTurnByThemselvesAndReturnAfterAReload) {
    const auto picture = std::make_shared<engine::Image>(engine::Image{4, 4, std::vector<std::uint8_t>(64, 255)});
    for (int id : {1, 2}) {
        settings()->getPlomAds2()->adReceivedSuccessfully(id, "https://example.org", picture);
        settings()->getPlomAds2()->showAdWithId(id, false);
    }
    // The constructor paused before the promotions arrived, so the round is resumed and paused
    // once more to get a layer with the carousel.
    scene->resumeGame();
    scene->pause();
    const SlideMenu* carousel = shown<SlideMenu>();
    ASSERT_NE(carousel, nullptr);

    // A rest of 91 frames, a slow move of 101, another rest, and a quick way back.
    for (const auto& [wait, position] : {std::pair{89, 0}, {110, 1}, {80, 1}, {45, 0}}) {
        // The checks fall at frames 89, 199, 279 and 324. The first rest ends at 91, the move at
        // 192 and the second rest at 283, so the positions are 0, 1, 1 and 0 again.
        frames(wait);
        EXPECT_FLOAT_EQ(carousel->getSlidePos(), position);
    }

    scene->enterForeground();
    // After the reload the carousel is still absent at frame 115 and back by frame 125.
    frames(115);
    EXPECT_EQ(shown<SlideMenu>(), nullptr);
    frames(10);
    EXPECT_NE(shown<SlideMenu>(), nullptr);
}

}  // namespace
}  // namespace aiora
