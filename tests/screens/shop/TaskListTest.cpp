#include "app/Settings.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/ShopMenu.h"
#include "screens/shop/TaskList.h"
#include "support/GameFixture.h"
#include "tasks/AchievementManager.h"
#include "ui/PlomDialog.h"

namespace aiora {
namespace {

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
        shown<ShopMenu>()->showTaskMenu(true);
        frames();
    }

    void completeActiveTasks() {
        for (Achievement* task : std::vector(tasks->getActiveTasks())) tasks->forceCollectAchievement(task, true, true);
    }

    AchievementManager* tasks = nullptr;
};

TEST_F(TaskListTest, ATaskIsSkippedForExactlyItsPrice) {
    settings()->modifyCoinsAndSave(tasks->getMoneyToSkipTask() - player()->getCoins());
    openList();
    press(kSkipFirstTask);
    press(kConfirmSkip);
    EXPECT_EQ(player()->getCoins(), 0);
    EXPECT_EQ(findButton(kSkipFirstTask), nullptr);
}

TEST_F(TaskListTest, TheFirstRewardComesWhenItsHelpCloses) {
    completeActiveTasks();
    openList();
    EXPECT_EQ(findButton(kPlay), nullptr);

    press(kFirstRow);
    EXPECT_EQ(tasks->getLengthMultiplierLevel(), 0);
    press(PlomDialog::kOwnCloseId);
    EXPECT_EQ(tasks->getLengthMultiplierLevel(), 1);
    EXPECT_NE(findButton(kPlay), nullptr);
}

TEST_F(TaskListTest, TheLastRewardOfTheGameLeavesTheWayIntoTheRoundOpen) {
    completeActiveTasks();
    tasks->collectRewardAndPopulateNewActiveTasks();
    for (int set = 0; set < 100 && !tasks->allTasksInWholeGameCompleted(); ++set) {
        completeActiveTasks();
        openList();
        press(kFirstRow);
        ASSERT_NE(findButton(kPlay), nullptr);
        press(kClose);
    }
    EXPECT_TRUE(tasks->allTasksInWholeGameCompleted());
}

}  // namespace
}  // namespace aiora
