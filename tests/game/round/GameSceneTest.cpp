/*
 * Follows rounds through falls, pauses, dialogs and exits, and checks what the scene does with
 * coins, scores, offers, notices and banners on the way. A round can end by several paths, yet it
 * must be reported and its coins banked once, so tests take different paths into one shared check.
 * Panels and offers can lie over each other: closing one leaves the round paused while another
 * still waits for an answer. Buttons are pressed by their tags, and frames are run by hand so that
 * fades, countdowns and scene changes can take effect.
 */
#include <box2d/b2_body.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefaults.h"
#include "engine/text/Label.h"
#include "game/hud/TaskBanner.h"
#include "game/player/Player.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/LevelItem.h"
#include "model/SettingsPlayer.h"
#include "screens/round/GameTimers.h"
#include "support/RoundFixture.h"
#include "tasks/Achievement.h"
#include "tasks/AchievementManager.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

using engine::Director;
using engine::UserDefaults;

// The tag of the button on the pause panel that brings up the question whether to leave.
constexpr int kLeaveRound = 4;

// Labels are matched by how their text begins, so what follows the word does not matter. One that
// has faded out or sits under a hidden parent may still be in the tree, but it is not counted as a
// notice.
bool isFlipNotice(const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    return label && label->getString().starts_with(Localization::getStr("flip")) && label->isVisibleWithAncestors() &&
           label->getOpacity() > 0;
}

class GameSceneTest : public testing_support::RoundFixture {
protected:
    // A launched round of a player who is offered things, with 10 coins picked up (doubled) and none banked.
    void beginAsVeteran(int coins = 0) {
        // Six earlier games, so the round that follows is the seventh once it is reported.
        for (int i = 0; i < 6; ++i) settings()->incrementPlayedGamesAmount();
        // Adding the difference sets the balance to exactly the amount asked for, whatever the
        // player had.
        player()->modifyCoinsAndSave(coins - player()->getCoins());
        begin();
        launch();
        round->addCoin(10, COIN_SOURCE_PLAYER);
    }

    // Gives a second report its chance, by time and by a trip to the background, before it looks.
    // A repeat would count an eighth game. The coin check needs a player who began with none
    // banked, since it compares the whole balance with what this round collected.
    void expectReportedOnce() {
        frames(200);
        backgroundAndBack();
        EXPECT_TRUE(scene->isGameOver());
        EXPECT_FALSE(scene->isPauseLayerVisible());
        EXPECT_EQ(settings()->getPlayedGamesAmount(), 7);
        EXPECT_EQ(player()->getCoins(), round->getCollectedCoins());
        EXPECT_EQ(player()->getLevelItem(LEVEL_1)->getHighscore(), round->getScore());
    }

    // A flip in the air and the next target, as a round shows them.
    void showStuntNotices() {
        moveTo({50, 900});
        SwingBonusEngine* bonuses = round->getSwingEngine();
        bonuses->playerStartsFlying();
        b2Body* body = character()->getBody();
        // 7.1 rad is just enough for one flip, and the 3.1 s passed next go beyond the third
        // second, so a single update brings out both the flip notice and the air bonus.
        body->SetTransform(body->GetPosition(), body->GetAngle() - 7.1f);
        bonuses->update(3.1f);
        scene->showNextTargetDistanceAndRewardLabel(false, -1);
        frames(20);
        for (const std::string& notice : stuntNotices()) ASSERT_TRUE(shows(notice)) << notice;
        ASSERT_TRUE(std::ranges::any_of(scene->listFrontToBack(), isFlipNotice));
    }

    void expectNoStuntNotices() {
        for (const std::string& notice : stuntNotices()) EXPECT_FALSE(shows(notice)) << notice;
        EXPECT_FALSE(std::ranges::any_of(scene->listFrontToBack(), isFlipNotice));
    }

    // The target is read anew on each call, so the text names the distance that is set at that
    // moment.
    std::vector<std::string> stuntNotices() const {
        return {Localization::getStr("airbonus"),
                Localization::getStr("nexttargetscore") + " " + std::to_string(settings()->getNextTargetDistance())};
    }

    void backgroundAndBack() {
        Director::get().enterBackground();
        Director::get().enterForeground();
        frames();
    }
};

TEST_F(GameSceneTest, TheCountdownReportsTwoSecondsAfterDeath) {
    beginAsVeteran();
    fallAt(100);
    // Two seconds are 120 frames, so the report must be absent after 115 and present after 125.
    frames(115);
    EXPECT_FALSE(scene->isGameOver());
    frames(10);
    EXPECT_TRUE(scene->isGameOver());
    expectReportedOnce();
}

TEST_F(GameSceneTest, TheReportShowsTheScoreThatItStores) {
    beginAsVeteran();
    // At 90 units a second the character covers about 1.5 in a frame of 1/60 s, so a report and a
    // stored best taken at different moments would not agree.
    moveTo({100, 6}, {90, -10});
    ASSERT_TRUE(runUntil([this] { return scene->isGameOver(); }));
    EXPECT_EQ(scene->getScorePrev(), player()->getLevelItem(LEVEL_1)->getHighscore());
}

// The token is sent before the new best is stored, or no best would ever be sent.
TEST_F(GameSceneTest, OnlyARoundThatBeatsTheBestSendsTheScoreToken) {
    const auto playTo = [this](float x) {
        begin();
        launch();
        fallAt(x);
        ASSERT_TRUE(runUntil([this] { return scene->isGameOver(); }));
        // Leaves for the menu, so that the next call begins a round of its own against the best
        // stored by this one.
        scene->menuExitCallback(nullptr, false);
        frames(2);
    };
    const auto token = [] { return UserDefaults::get().getString("c1"); };
    playTo(100);
    const std::string first = token();
    EXPECT_NE(first, "");
    // Falling at the same place again does not beat the best, so the token must stay as it was.
    playTo(100);
    EXPECT_EQ(token(), first);
    playTo(110);
    EXPECT_NE(token(), first);
}

TEST_F(GameSceneTest, PausingDuringTheCountdownReportsAtOnce) {
    beginAsVeteran();
    fallAt(100);
    // This comes right after the fall, long before the two seconds are over, so the report can
    // only come from the pause.
    backgroundAndBack();
    EXPECT_TRUE(scene->isGameOver());
    expectReportedOnce();
}

TEST_F(GameSceneTest, GoingOnToTheNextLevelReportsAtOnce) {
    beginAsVeteran();
    const LevelItem* next = player()->getLevelItem(LEVEL_2);
    // Distance starts near x = 9 and a metre scores 1 on the first level, so 12 more than the
    // needed score lands about 3 points past it. The round then pauses itself for the level
    // dialog.
    moveTo({static_cast<float>(next->getScoreNeededToUnlock()) + 12, 300});
    ASSERT_EQ(round->getGameState(), GAME_STATE_PAUSED);
    press(GameTimers::kGoToNextLevel);
    EXPECT_TRUE(scene->isGameOver());
    EXPECT_EQ(settings()->getLevelUnlockedInPreviousPlay(), LEVEL_2);
    expectReportedOnce();
}

TEST_F(GameSceneTest, EveryCoinIsBankedOnceOverPauseBackgroundAndExit) {
    beginAsVeteran();
    moveTo({50, 500});
    backKey();
    EXPECT_TRUE(scene->isPauseLayerVisible());
    // The 10 coins picked up count double, and opening the pause panel is enough to bank them. The
    // later pauses and the exit must add only what came since.
    EXPECT_EQ(player()->getCoins(), 20);
    // Coming back to the foreground does not resume the round by itself; that takes the back key.
    backgroundAndBack();
    EXPECT_EQ(round->getGameState(), GAME_STATE_PAUSED);
    backKey();
    EXPECT_EQ(round->getGameState(), GAME_STATE_RUNNING);
    EXPECT_DOUBLE_EQ(Director::get().getFrameInterval(), 1.0 / 60);

    round->addCoin(3, COIN_SOURCE_FLIP);
    const testing_support::LogRecord log;
    // The second call must do nothing but log, or the 6 coins from the flip could be banked twice.
    // The final balance is 20 + 2 * 3 = 26.
    scene->menuExitCallback(nullptr, true);
    scene->menuExitCallback(nullptr, true);
    frames(2);
    EXPECT_EQ(log.count("already exited!"), 1);
    EXPECT_FALSE(Director::get().hasEnded());
    EXPECT_EQ(settings()->sceneState, SCENE_STATE_MENU);

    restart();
    EXPECT_EQ(player()->getCoins(), 26);
}

TEST_F(GameSceneTest, ARestartBanksWhatThePetFoundAfterTheReport) {
    beginAsVeteran();
    fallAt(100);
    // Pausing brings the report forward, so the coin added next comes after the round's coins were
    // banked, and only the restart can still bank it.
    scene->pause();
    round->addCoin(1, COIN_SOURCE_PET);
    // Read before the restart, which puts another round in place of this one.
    const int collected = round->getCollectedCoins();
    scene->menuRestartCallback();
    ASSERT_TRUE(runUntil([] { return settings()->gameListener != nullptr; }));
    EXPECT_EQ(player()->getCoins(), collected);
    EXPECT_FALSE(settings()->restartRequested);
    EXPECT_TRUE(settings()->gameListener->isGameOn());
}

TEST_F(GameSceneTest, ContinuesGrowDearerAndEachThrowsTheCharacterBackUp) {
    beginAsVeteran(35'000);
    int spent = 0;
    // The four prices add up to 35,000, the whole sum banked at the start.
    for (const int price : {1000, 4000, 10'000, 20'000}) {
        // A fall this far out brings the continue offer, while the falls at 100 elsewhere in these
        // tests go straight to the countdown.
        fallAt(3100);
        ASSERT_TRUE(round->isShowingAirbagDialog());
        spent += price;
        press(GameTimers::kBuyContinue);
        // The airbag has to be gone as well as the height regained before the next fall is staged.
        ASSERT_TRUE(runUntil([this] { return round->getHeight() > 15 && !character()->getAirBag(); }));
        // Banks what is still only counted in the round; without it the balance could not be
        // compared with the full amount collected.
        round->addCurrentlyCollectedCoinsToPlayer();
        EXPECT_EQ(player()->getCoins(), 35'000 - spent + round->getCollectedCoins());
    }
    // Ropes have a price of their own, which buying continues does not raise.
    EXPECT_EQ(scene->getCurrentMoreRopesPrice(), 1000);

    fallAt(3100);
    EXPECT_TRUE(runUntil([this] { return scene->isGameOver(); }));
}

TEST_F(GameSceneTest, AContinueOfferWaitsOutThePausePanel) {
    beginAsVeteran(1000);
    fallAt(3100);
    backgroundAndBack();
    // Far longer than the two-second countdown, to show that the offer does not run out behind the
    // panel.
    frames(400);
    // Closes the panel alone. The round stays paused because the offer beneath it still needs an
    // answer.
    backKey();
    frames(60);
    EXPECT_FALSE(scene->isPauseLayerVisible());
    EXPECT_EQ(round->getGameState(), GAME_STATE_PAUSED);

    press(GameTimers::kBuyContinue);
    EXPECT_TRUE(runUntil([this] { return round->getHeight() > 15; }));
    EXPECT_TRUE(character()->isAlive());
}

// The pause stops the fade, and the notice would stand half-faded over the round after the panel.
TEST_F(GameSceneTest, TheNextTargetIsNoLongerNamedOnceThePausePanelOpens) {
    beginAsVeteran();
    scene->showNextTargetDistanceAndRewardLabel(false, -1);
    const std::string target =
        Localization::getStr("nexttargetscore") + " " + std::to_string(settings()->getNextTargetDistance());
    // The notice must still be on show here, or its absence after the panel would prove nothing.
    frames(200);
    ASSERT_TRUE(shows(target));

    backKey();
    frames(2);
    backKey();
    frames(2);
    EXPECT_FALSE(shows(target));
}

// Frozen under an offer or the report, a stunt's notice would stand over their words and buttons.
TEST_F(GameSceneTest, TheNoticesOfAStuntAreClearedWhenAnOfferOpens) {
    beginAsVeteran(1000);
    // Each offer is paired with the button that declines it. Declining the ropes lets the round go
    // on, so that the notices can be brought out again for the second offer.
    const std::vector<std::pair<std::function<void()>, int>> offers{
        {[this] { scene->buyMoreRopes(); }, GameTimers::kDeclineRopes},
        {[this] { scene->showBuyAirbagDialog(0); }, GameTimers::kDeclineContinue}};
    for (const auto& [offer, decline] : offers) {
        showStuntNotices();
        offer();
        frames(2);
        expectNoStuntNotices();
        press(decline);
    }
}

// A new player is offered nothing, so the round ends with the fall, and the notices go with it.
TEST_F(GameSceneTest, TheNoticesOfAStuntAreClearedWhenTheRoundEnds) {
    begin();
    launch();
    showStuntNotices();
    fallAt(100);
    ASSERT_EQ(round->getGameState(), GAME_STATE_DEAD);
    frames(2);
    expectNoStuntNotices();
}

TEST_F(GameSceneTest, TheCoinOffersTakeTheContinueOfferOutOfSightUntilTheyClose) {
    // 500 coins and the 20 of this round cannot pay the 1000 asked, so pressing the buy button
    // leads to the coin offers.
    beginAsVeteran(500);
    fallAt(3100);
    ASSERT_TRUE(round->isShowingAirbagDialog());
    const std::string offer = Localization::getStrReplace("reloadbouncebacktext", "%d", "1000");
    ASSERT_TRUE(shows(offer));

    press(GameTimers::kBuyContinue);
    frames(2);
    ASSERT_NE(scene->getGameOverLayer(), nullptr);
    // The continue offer is only hidden, not answered: the back key closes the coin offers and
    // brings it back.
    EXPECT_FALSE(shows(offer));
    backKey();
    frames(2);
    EXPECT_TRUE(shows(offer));
}

// A banner frozen over the pause panel would cover its buttons, and one over the question whether to leave would open
// the task list behind it.
TEST_F(GameSceneTest, TheBannerOfAFinishedSetWaitsBehindThePausePanel) {
    beginAsVeteran(100000);
    AchievementManager* tasks = settings()->getAchievementManager();
    // The loop walks a copy of the list, so it holds even if skipping a task changes the active
    // ones. The large balance pays for the skips.
    for (Achievement* task : std::vector(tasks->getActiveTasks())) tasks->trySkipTask(task);
    ASSERT_TRUE(tasks->hasCompletedAllActiveTasks());
    scene->showAchievementCompletedImpl(settings()->levelupTask.get());
    moveTo({50, 900});
    frames(70);
    ASSERT_NE(findButton(TaskBanner::kOpenTaskListButton), nullptr);

    backKey();
    frames(10);
    EXPECT_EQ(findButton(TaskBanner::kOpenTaskListButton), nullptr);
    press(kLeaveRound);
    frames(30);
    ASSERT_TRUE(showsKey("reallyexitpausetopic"));
    EXPECT_EQ(findButton(TaskBanner::kOpenTaskListButton), nullptr);

    // The back key closes one layer at a time: first the question, then the pause panel. The
    // banner may return only after both.
    backKey();
    frames(30);
    EXPECT_FALSE(showsKey("reallyexitpausetopic"));
    ASSERT_TRUE(scene->isPauseLayerVisible());
    backKey();
    frames(2);
    EXPECT_NE(findButton(TaskBanner::kOpenTaskListButton), nullptr);
}

TEST_F(GameSceneTest, ABannerMakesWayForTheLevelDialogAndSlidesInAgainAfterIt) {
    const auto showsTask = [this](const std::unique_ptr<Achievement>& task) { return shows(task->getTitle()); };
    beginAsVeteran();
    scene->showAchievementCompleted(settings()->checkpointTask.get());
    ASSERT_TRUE(runUntil([&] { return showsTask(settings()->checkpointTask); }));

    const LevelItem* next = player()->getLevelItem(LEVEL_2);
    moveTo({static_cast<float>(next->getScoreNeededToUnlock()) + 12, 300});
    ASSERT_TRUE(showsKey("nextlevelreached"));
    EXPECT_FALSE(showsTask(settings()->checkpointTask));
    // A second banner that arrives while the dialog is open has to wait too. Once play goes on,
    // the interrupted one is shown again first.
    scene->showAchievementCompleted(settings()->petUnlockedTask.get());
    frames(30);
    EXPECT_FALSE(showsTask(settings()->checkpointTask));
    EXPECT_FALSE(showsTask(settings()->petUnlockedTask));

    press(GameTimers::kKeepPlaying);
    frames(2);
    EXPECT_TRUE(showsTask(settings()->checkpointTask));
}

// Tasks are still completed as the round ends, over the report and the shop that follows it.
TEST_F(GameSceneTest, NoBannerComesOverTheReport) {
    begin();
    launch();
    fallAt(100);
    ASSERT_TRUE(runUntil([this] { return scene->isGameOver(); }));
    // Asks for a banner when the report is already up; the request must be dropped or held back,
    // not shown.
    scene->showAchievementCompleted(settings()->checkpointTask.get());
    frames(30);
    EXPECT_FALSE(shows(settings()->checkpointTask->getTitle()));
}

TEST_F(GameSceneTest, TheBannerOfAFinishedSetStaysOnlyUntilTheRewardIsClaimed) {
    beginAsVeteran(100000);
    AchievementManager* tasks = settings()->getAchievementManager();
    for (Achievement* task : std::vector(tasks->getActiveTasks())) tasks->trySkipTask(task);
    scene->showAchievementCompletedImpl(settings()->levelupTask.get());
    scene->pause();
    scene->resumeGame();
    EXPECT_NE(findButton(TaskBanner::kOpenTaskListButton), nullptr);

    scene->pause();
    // The reward is claimed while the round is paused, so resuming has to look again at whether
    // the set is still waiting instead of simply restoring the banner.
    tasks->collectRewardAndPopulateNewActiveTasks();
    scene->resumeGame();
    EXPECT_EQ(findButton(TaskBanner::kOpenTaskListButton), nullptr);
}

TEST_F(GameSceneTest, WithNoRopesLeftATouchOffersFiveMore) {
    // 980 banked and the 20 from this round make exactly the 1000 that the first five ropes cost.
    beginAsVeteran(980);
    moveTo({50, 900});
    frames(10);
    while (round->ropesLeft() > 0) tap({900, 600});
    EXPECT_TRUE(showsKey("outofropesbuymore"));

    // The tap that used the last rope only showed the hint; it takes another one, with none left,
    // to pause the round and open the offer.
    tap({900, 600});
    EXPECT_EQ(round->getGameState(), GAME_STATE_PAUSED);
    const int coins = player()->getCoins();
    press(GameTimers::kBuyRopes);
    EXPECT_EQ(round->getGameState(), GAME_STATE_RUNNING);
    EXPECT_EQ(player()->getCoins(), coins - 1000);
    EXPECT_TRUE(shows("x 005"));
    EXPECT_FALSE(showsKey("outofropeslabel"));
    EXPECT_EQ(scene->getCurrentMoreRopesPrice(), 4000);
}

}  // namespace
}  // namespace aiora
