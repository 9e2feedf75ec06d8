/*
 * Checks how tasks are handed out three at a time, stored, skipped and completed, and how results
 * from purchases, videos and social dialogs reach the player. The tests act through the manager
 * and read the outcome from the player, the user defaults and a listener that records banners and
 * notices. Dialog results wait in the manager until settings()->update runs, so a test has to call
 * it before it looks.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "platform/MD5Helper.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "support/GameFixture.h"
#include "tasks/Achievement.h"
#include "tasks/AchievementManager.h"
#include "ui/IAchievementListener.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

using engine::UserDefaults;
using testing::ElementsAre;

struct RecordingListener : IAchievementListener {
    void showAchievementCompleted(Achievement* task) override { banners.push_back(task->getNameKey()); }
    void purchaseStatusChanged(bool, BillingEnum item) override { notices.push_back(item); }
    bool isGameOn() override { return false; }
    bool isGameOver() override { return true; }

    std::vector<std::string> banners;
    std::vector<BillingEnum> notices;
};

class Tasks : public testing_support::GameFixture {
protected:
    Tasks() { settings()->menuListener = &listener; }

    static AchievementManager* manager() { return settings()->getAchievementManager(); }
    static Achievement* active(int index) { return manager()->getActiveTasks().at(index); }

    static std::vector<int> activeIds() {
        std::vector<int> ids;
        for (const Achievement* task : manager()->getActiveTasks()) ids.push_back(task->getId());
        return ids;
    }

    static void collectSet() {
        // A collected task stays in its place, so the indexes 0 to 2 hold until the call below
        // brings the next set.
        for (int i = 0; i < 3; ++i) manager()->forceCollectAchievement(active(i), true, false);
        manager()->collectRewardAndPopulateNewActiveTasks();
    }

    void restartWithStates(const std::string& states, std::string_view salt = config::kTaskStatesSalt) {
        UserDefaults::get().setString("abvv1", states);
        // The signature is the MD5 of the states followed by the salt, and it has to match for the
        // states to be accepted.
        UserDefaults::get().setString("degg", MD5Helper::getMD5(states + std::string(salt)));
        UserDefaults::get().flush();
        restart();
    }

    RecordingListener listener;
};

TEST_F(Tasks, AllSetsComeInOrderAndRaiseTheMultiplierTo58) {
    // The games service writes this line once for each achievement that it unlocks.
    constexpr std::string_view kUnlocked = "END UNLOCK ACHIEVEMENTS";
    const testing_support::LogRecord log;
    std::vector<int> unlockedAt;
    for (int set = 0; set < 57; ++set) {
        // The ids run on from 2: set 0 is 2, 3, 4 and set 56, the last, is 170, 171, 172.
        ASSERT_THAT(activeIds(), ElementsAre(3 * set + 2, 3 * set + 3, 3 * set + 4));
        EXPECT_EQ(settings()->getTaskMultiplier(), set + 1);
        EXPECT_FALSE(manager()->allTasksInWholeGameCompleted());
        const int unlocks = log.count(kUnlocked);
        collectSet();
        // Each collected set raises the multiplier by one, so set + 2 is the multiplier just
        // reached: an unlock after set 1 is noted as 3.
        for (int i = unlocks; i < log.count(kUnlocked); ++i) unlockedAt.push_back(set + 2);
    }
    EXPECT_THAT(unlockedAt, ElementsAre(3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50));
    restart();
    manager()->collectRewardAndPopulateNewActiveTasks();
    EXPECT_TRUE(activeIds().empty());
    EXPECT_TRUE(manager()->allTasksInWholeGameCompleted());
    EXPECT_EQ(settings()->getTaskMultiplier(), 58);
    EXPECT_EQ(player()->getCoins(), 0);
}

TEST_F(Tasks, ASkipCostsCoinsAndShowsNoBanner) {
    // 2199 pays for a skip of 1000. With 1199 left, neither the task already skipped nor the next
    // one goes through, and no coins are taken.
    player()->modifyCoinsAndSave(2199);
    EXPECT_TRUE(manager()->trySkipTask(active(0)));
    EXPECT_FALSE(manager()->trySkipTask(active(0)));
    EXPECT_FALSE(manager()->trySkipTask(active(1)));
    EXPECT_EQ(player()->getCoins(), 1199);

    manager()->forceCollectAchievement(active(1), true, false);
    manager()->collectRewardAndPopulateNewActiveTasks();
    EXPECT_THAT(activeIds(), ElementsAre(2, 3, 4));

    manager()->forceCollectAchievement(active(2), true, false);
    manager()->collectRewardAndPopulateNewActiveTasks();
    EXPECT_THAT(activeIds(), ElementsAre(5, 6, 7));
    EXPECT_THAT(listener.banners, ElementsAre("coinscollected", "playxroundsachievement", "levelupmessage"));
}

TEST_F(Tasks, TheStatesSurviveARestartAndALanguageChange) {
    active(2)->setActiveTaskInternalStatus_DontSaveToDisk(2);
    manager()->forceCollectAchievement(active(0), true, false);
    // Each entry is id=state, and a task still active has its own count after that: 4=3=2 is task
    // 4, active, at 2. Task 2 has just been completed and has no count.
    std::string expected = "0=0;1=0;2=2;3=3=0;4=3=2";
    for (int id = 5; id <= 172; ++id) expected += ";" + std::to_string(id) + "=0";
    EXPECT_EQ(UserDefaults::get().getString("abvv1"), expected);

    restart();
    const std::string english = active(1)->getDescription();
    Localization::setLanguage(LANGUAGE_FINNISH);
    settings()->languageChanged();

    EXPECT_FALSE(manager()->hasLoadingFailed());
    EXPECT_NE(active(1)->getDescription(), english);
    EXPECT_THAT(active(1)->getTitle() + active(1)->getDescription(), testing::HasSubstr("15"));
    EXPECT_EQ(active(0)->getAchievementState(), ACHIEVEMENT_STATE_COMPLETED);
    std::string count;
    EXPECT_FALSE(active(1)->tryGetMultiTaskState(count));
    EXPECT_TRUE(active(2)->tryGetMultiTaskState(count));
    EXPECT_EQ(count, "(2/3)");
}

TEST_F(Tasks, DamagedStatesStartAfreshAndRaiseTheNoticeOnce) {
    EXPECT_FALSE(manager()->hasLoadingFailed());
    restartWithStates("0=0;1=0;2=1;3=1;4=1", "");
    EXPECT_TRUE(manager()->hasLoadingFailed());
    // Had the states been taken, the first set would be over; instead the multiplier is 1 and,
    // after the restart, tasks 2, 3 and 4 are active.
    EXPECT_EQ(settings()->getTaskMultiplier(), 1);
    restart();
    EXPECT_FALSE(manager()->hasLoadingFailed());
    EXPECT_THAT(activeIds(), ElementsAre(2, 3, 4));
}

TEST_F(Tasks, OddButSignedStatesAreReadAsFarAsTheyGo) {
    restartWithStates("0=1;1=1;2=1;3=3=x;4;5=7;6=2;7=3;8=3=4");
    EXPECT_FALSE(manager()->hasLoadingFailed());
    EXPECT_EQ(settings()->getTaskMultiplier(), 2);
    // The first three entries with state 2 or 3 are active. Task 3 keeps its place despite the
    // unreadable count, 4 has no state, the 7 of task 5 does not make it active, and 8 comes too
    // late as the fourth.
    EXPECT_THAT(activeIds(), ElementsAre(3, 6, 7));
}

TEST_F(Tasks, ARatingIsAcknowledgedOnTheReturnToTheGame) {
    manager()->populateActiveTasksIfNeeded(false);
    manager()->gameHasBeenRated();
    // A rating counts only once the game resumes, and the second one raises no further banner.
    EXPECT_FALSE(manager()->hasRatedGame());
    manager()->resume();
    manager()->gameHasBeenRated();
    manager()->resume();
    EXPECT_THAT(listener.banners, ElementsAre("rateme"));
    restart();
    EXPECT_TRUE(manager()->hasRatedGame());
}

TEST_F(Tasks, TheLikePromptComesOnceToASeasonedPlayer) {
    for (int i = 0; i < 4; ++i) {
        collectSet();
        restart();
    }
    // Four sets are not enough and the fifth is. The restarts in between show that the progress is
    // kept, and the last one that the prompt is not.
    EXPECT_FALSE(settings()->shouldShowLikeUs());
    collectSet();
    EXPECT_TRUE(settings()->shouldShowLikeUs());
    restart();
    EXPECT_FALSE(settings()->shouldShowLikeUs());
}

using PlatformResults = Tasks;

TEST_F(PlatformResults, RewardsPayByTheirKind) {
    // The product ending in 33 is not taken for the one ending in 3: its notice below is
    // BILLING_REWARD_WALL_1.
    for (const char* product : {"Getjar_money_2", "Getjar_money_3", "Getjar_money_33"}) {
        manager()->cciGetjarPurchaseCompleted(product, 5);
    }
    EXPECT_EQ(player()->getCoins(), 7000 + 20000 + 1000);

    // One life is taken first, so that the full lives below prove that the life video paid.
    player()->getLivesHandler()->decreaseLife();
    for (auto kind : {VUNGLE::VUNGLE_LIFE, VUNGLE::VUNGLE_GAMEOVER_COINS, VUNGLE::VUNGLE_MENU_COINS}) {
        // The report of a watched video names no kind, so the kind has to come from the play call
        // before it.
        settings()->getAdInterface()->playVungleAdWithType(kind);
        manager()->cciVideoAdWatchedSuccesfully();
        settings()->update(0);
        settings()->update(0);
    }
    EXPECT_EQ(player()->getCoins(), 28000 + 2 * 200);
    EXPECT_TRUE(player()->getLivesHandler()->hasMaxLives());
    EXPECT_THAT(listener.notices, ElementsAre(BILLING_REWARD_WALL_2, BILLING_REWARD_WALL_3, BILLING_REWARD_WALL_1,
                                              BILLING_VIDEO_COINS_GAMEOVER, BILLING_VIDEO_COINS_MENU));
}

TEST_F(PlatformResults, OnlyADialogThatReachedSomebodyCountsAndTheNewestGoesFirst) {
    manager()->cciFbDialogCompleted(1, FB_REQUEST_LIFE_REQUEST, false, {"a"});
    manager()->cciFbDialogCompleted(2, FB_REQUEST_LIFE_REQUEST, true, {});
    manager()->cciFbDialogCompleted(3, FB_REQUEST_LIFE_GIFT, false, {"a"});
    manager()->cciFbDialogCompleted(4, FB_REQUEST_LIFE_REQUEST, true, {"a", "b"});
    manager()->cciFbDialogCompleted(5, FB_REQUEST_LIFE_GIFT, true, {"a", "b"});

    // An update handles one result, the newest first: gift 5 before request 4. The first three
    // never count, and two recipients still make one.
    settings()->update(0);
    EXPECT_EQ(player()->getLivesGiven(), 1);
    EXPECT_EQ(player()->getLivesRequested(), 0);
    for (int i = 0; i < 5; ++i) settings()->update(0);
    EXPECT_EQ(player()->getLivesGiven(), 1);
    EXPECT_EQ(player()->getLivesRequested(), 1);
}

TEST_F(PlatformResults, NoneIsLostThatArrivesFromOtherThreadsDuringTheMenuPass) {
    constexpr int kThreads = 3;
    constexpr int kRounds = 30;
    AchievementManager* receiver = manager();
    std::atomic<int> running = kThreads;
    const auto report = [&] {
        // Counts down, so each thread reports 30 first, and the check below shows that lower
        // numbers do not replace it.
        for (int i = kRounds; i > 0; --i) {
            receiver->cciFbDialogCompleted(i, FB_REQUEST_LIFE_REQUEST, true, {"a", "b"});
            for (FbAction action : {FB_ACTION_SCORE_PUBLISHED, FB_ACTION_FRIENDS_INVITED, FB_ACTION_REFRESH,
                                    FB_ACTION_FETCH_FAILED, FB_ACTION_SCORES_FETCHED}) {
                receiver->cciFacebookActionCompleted(action, i);
            }
            receiver->cciVideoAdWatchedSuccesfully();
            receiver->cciAdmobAdReceivedSuccessfully(AdType{});
            std::this_thread::yield();
        }
        --running;
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(report);
    while (running > 0) settings()->update(0);
    // Each pass handles one dialog, so 3 * 30 = 90 more are enough even if the loop above handled
    // none.
    for (int i = 0; i < kThreads * kRounds; ++i) settings()->update(0);

    EXPECT_EQ(player()->getLivesRequested(), kThreads * kRounds);
    EXPECT_EQ(UserDefaults::get().getInt("uhffeghk"), kRounds);
    EXPECT_TRUE(player()->getHasRequestedFriends());
    // The number of paid videos is left open; what must agree is 200 coins for each notice.
    EXPECT_EQ(player()->getCoins(), 200 * std::ssize(listener.notices));
    EXPECT_FALSE(listener.notices.empty());
}

}  // namespace
}  // namespace aiora
