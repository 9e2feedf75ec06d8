/*
 * Plays a round through its scene and checks what can be read on the screen: counters, banners,
 * passed friends and the score bar. The tests change the round or move the hero, let frames run
 * where the display needs time, and then ask shows() for a text. Where the widget itself is
 * needed, they search the scene's children by type.
 */
#include "app/Settings.h"
#include "engine/text/SystemLabel.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "screens/round/ScoreBar.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "support/RoundFixture.h"
#include "tasks/Achievement.h"
#include "ui/PU.h"

namespace aiora {
namespace {

using HeadsUpDisplayTest = testing_support::RoundFixture;

TEST_F(HeadsUpDisplayTest, CountersFollowTheRoundAndGiveWayToThePausePanel) {
    begin();
    launch();
    round->addCoin(45, COIN_SOURCE_PLAYER);
    // The height of 321.5 is shown cut to 321, not rounded up.
    moveTo({20, 321.5f});
    // Coins count double, so 45 become 90, filled up to four digits.
    const std::string coins = "0090 " + PU::coinChar();
    EXPECT_TRUE(shows(coins));
    EXPECT_TRUE(shows("321"));

    tap({30, kWindow.height - 30});
    ASSERT_TRUE(scene->isPauseLayerVisible());
    EXPECT_FALSE(shows(coins));
    scene->resumeGame();
    EXPECT_TRUE(shows(coins));
}

TEST_F(HeadsUpDisplayTest, BannersShowOneAfterAnother) {
    begin();
    Achievement* first = settings()->checkpointTask.get();
    Achievement* second = settings()->petUnlockedTask.get();
    scene->showAchievementCompleted(first);
    // No set of tasks is done, so this one has nothing to say.
    scene->showAchievementCompleted(settings()->levelupTask.get());
    scene->showAchievementCompleted(second);
    // The second banner has to wait for the first, which still shows at frame 280. By frame 300
    // the second is up and by 590 it is gone; a turn given to the empty one would delay it.
    frames(280);
    EXPECT_TRUE(shows(first->getTitle()));
    frames(20);
    EXPECT_TRUE(shows(second->getTitle()));
    frames(290);
    EXPECT_FALSE(shows(second->getTitle()));
}

TEST_F(HeadsUpDisplayTest, FriendsAreAnnouncedAsTheyArePassedAndALongNameFitsTheWindow) {
    const std::string longName(80, 'W');
    fbServerReplyReceived(FB_QUERY_FRIENDS, (longName + "_1_200_1_200;Ino_2_100_1_100;*__40_1_40").c_str());
    begin();
    launch();
    const engine::SystemLabel* caption = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        // Keeps the first system label it meets, so the scene must hold the caption ahead of
        // others of that type.
        if (!caption) caption = dynamic_cast<engine::SystemLabel*>(child);
    }
    ASSERT_NE(caption, nullptr);

    // A friend is passed only in a frame in which the score rises.
    const auto swingTo = [this](float x) { moveTo({x - 1, 300}, {60, 0}); };
    // Ino's 100 is passed between x 109.5 and 110.5, and the long name's 200 by 210.5, so x runs
    // about ten ahead of the numbers in the reply.
    swingTo(109.5f);
    EXPECT_EQ(caption->getOpacity(), 0);
    swingTo(110.5f);
    EXPECT_TRUE(shows("You passed Ino!"));
    swingTo(210.5f);
    EXPECT_TRUE(shows("You passed " + longName + "!"));
    EXPECT_LT(PU::getW(caption), kWindow.width);
}

TEST_F(HeadsUpDisplayTest, TheScoreBarIsRebuiltOnceAfterAReturnToTheForeground) {
    begin();
    const ScoreBar* bar = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (!bar) bar = dynamic_cast<ScoreBar*>(child);
    }
    ASSERT_NE(bar, nullptr);

    // A copy of the list, which a rebuild of the bar cannot change.
    const auto before = bar->getChildren();
    scene->enterForeground();
    frames();
    const auto rebuilt = bar->getChildren();
    EXPECT_NE(rebuilt, before);
    // A further frame must leave the bar alone, or it would be rebuilt all the time.
    frames();
    EXPECT_EQ(bar->getChildren(), rebuilt);
}

}  // namespace
}  // namespace aiora
