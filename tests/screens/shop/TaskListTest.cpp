/*
 * Checks the task list that stands between the shop and the round: skipping a task for coins,
 * collecting the reward of a finished set, and the size and place of what is drawn. The fixture
 * leaves the shop open, and openList goes on from there. Rewards are reached by completing the
 * active tasks through the achievement manager, then opening the list and pressing its first row.
 * The drawing tests restart the game at other window sizes and search the running scene for the
 * nodes they measure.
 */
#include "app/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/ShopMenu.h"
#include "screens/shop/TaskList.h"
#include "support/GameFixture.h"
#include "support/OnScreen.h"
#include "tasks/AchievementManager.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"

namespace aiora {
namespace {

using namespace engine;

enum ButtonId { kClose = 0, kPlay = 1, kSkipFirstTask = 2, kConfirmSkip = 5, kFirstRow = 8 };

class TaskListTest : public testing_support::GameFixture {
protected:
    TaskListTest() {
        skipTutorial();
        player()->incrementAmountOfShopTutorialShown(false);
        launchMenu()->showShopMenu();
        tasks = settings()->getAchievementManager();
    }

    void openList() {
        // Needs an open shop, which the fixture's constructor provides; after a restart the shop
        // has to be opened again first.
        shown<ShopMenu>()->showTaskMenu(true);
        frames();
    }

    void completeActiveTasks() {
        // Goes through a copy of the active tasks, so the loop stays valid even if collecting one
        // changes the manager's own list.
        for (Achievement* task : std::vector(tasks->getActiveTasks())) tasks->forceCollectAchievement(task, true, true);
    }

    AchievementManager* tasks = nullptr;
};

// On the smallest screen a row's text is drawn as large as a dialog's, and stays inside its row.
TEST_F(TaskListTest, ARowsTextReadsOnTheSmallestScreen) {
    restart({480, 320});
    skipTutorial();
    player()->incrementAmountOfShopTutorialShown(false);
    launchMenu()->showShopMenu();
    openList();
    // Counts the texts that were measured. Without the check for 3 at the end, the test would also
    // pass if no row were found.
    int rows = 0;
    for (const engine::Node* node : engine::Director::get().getRunningScene()->listFrontToBack()) {
        const auto* button = dynamic_cast<const PlomButton*>(node);
        // The three rows have the identifiers 8, 9 and 10.
        const bool isRow = button && button->getIdentifier() >= kFirstRow && button->getIdentifier() < kFirstRow + 3;
        const engine::Node* face = isRow ? button->getBgNode() : nullptr;
        if (!face) continue;
        for (const engine::Node* child : face->getChildren()) {
            const auto* text = dynamic_cast<const engine::BitmapLabel*>(child);
            if (!text) continue;
            ++rows;
            // A line of the small font is about twice the height of its capitals.
            EXPECT_GT(PU::getH(text), 18) << text->getString();
            EXPECT_LT(PU::getH(text), face->getContentSize().height) << text->getString();
        }
    }
    EXPECT_EQ(rows, 3);
}

TEST_F(TaskListTest, ATaskIsSkippedForExactlyItsPrice) {
    // Leaves exactly the price of a skip, so the balance must end at 0, and the skipped task must
    // lose its skip button.
    settings()->modifyCoinsAndSave(tasks->getMoneyToSkipTask() - player()->getCoins());
    openList();
    press(kSkipFirstTask);
    press(kConfirmSkip);
    EXPECT_EQ(player()->getCoins(), 0);
    EXPECT_EQ(findButton(kSkipFirstTask), nullptr);
}

TEST_F(TaskListTest, TheFirstRewardComesWhenItsHelpCloses) {
    // With the whole set complete before the list opens, there is a reward to collect, and the
    // play button is missing until that is done.
    completeActiveTasks();
    openList();
    EXPECT_EQ(findButton(kPlay), nullptr);

    // The first reward opens a help dialog instead of paying at once; the multiplier rises from 0
    // to 1 only when that dialog closes.
    press(kFirstRow);
    EXPECT_EQ(tasks->getLengthMultiplierLevel(), 0);
    press(PlomDialog::kOwnCloseId);
    EXPECT_EQ(tasks->getLengthMultiplierLevel(), 1);
    EXPECT_NE(findButton(kPlay), nullptr);
}

TEST_F(TaskListTest, TheLastRewardOfTheGameLeavesTheWayIntoTheRoundOpen) {
    completeActiveTasks();
    // Collects the first set directly, so that its help dialog does not come up in the loop below.
    tasks->collectRewardAndPopulateNewActiveTasks();
    // The limit of 100 sets ends the loop if the game's tasks never run out; the check after it
    // then fails.
    for (int set = 0; set < 100 && !tasks->allTasksInWholeGameCompleted(); ++set) {
        completeActiveTasks();
        openList();
        press(kFirstRow);
        ASSERT_NE(findButton(kPlay), nullptr);
        press(kClose);
    }
    EXPECT_TRUE(tasks->allTasksInWholeGameCompleted());
}

// What the plaque under the rows covers on the screen; empty when it is not shown.
Rect plaqueOnScreen() {
    // The plaque is recognised by its texture, since the cache hands out the same one for the same
    // file.
    const Texture* plaque = TextureCache::get().load("taskprogress.png");
    for (const Node* node : Director::get().getRunningScene()->listFrontToBack()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (sprite && sprite->getTexture() == plaque && sprite->isVisibleWithAncestors()) {
            return testing_support::onScreen(*sprite);
        }
    }
    return {};
}

// Its plinth is painted down to the picture's foot, so the foot must stand clear of the screen's bottom edge, or the
// plinth looks cut off.
TEST_F(TaskListTest, ThePlaqueStandsWholeAboveTheScreensEdgeAtEverySize) {
    for (const Size window : {Size(480, 320), Size(800, 480), Size(1280, 720), Size(1024, 768), Size(2560, 1080)}) {
        SCOPED_TRACE(window.width);
        restart(window);
        skipTutorial();
        launchMenu()->showTaskList();
        frames();
        const Rect plaque = plaqueOnScreen();
        const Size screen = Director::get().getWinSize();
        // An empty box means that the plaque was not found. It would pass some of the edge checks,
        // so the test stops here for this case.
        ASSERT_GT(plaque.size.height, 0);
        // The gap below must be at least a fiftieth of the plaque's own height, so it scales with
        // the window: a plaque 100 high needs 2.
        EXPECT_GE(plaque.minY(), 0.02f * plaque.size.height);
        EXPECT_LE(plaque.maxY(), screen.height);
        EXPECT_GE(plaque.minX(), 0);
        EXPECT_LE(plaque.maxX(), screen.width);
    }
}

}  // namespace
}  // namespace aiora
