/*
 * Keeps the round's display in step with play and decides what may stand over it. Score, height,
 * coins and ropes are handed in by updateScore() and updateRopesLeft(), while updateUIstuff()
 * reads the engine itself. News of finished tasks shares one banner: showAchievementCompleted()
 * shows it or queues it, and showAchievementFromQueueIfExists() brings it out once no panel is
 * open. disable() and enable() bracket the time when something covers the round.
 */
#include <array>
#include <mutex>
#include <optional>
#include <utility>

#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "game/hud/HeadsUpDisplay.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/round/RandomEngine.h"
#include "screens/round/GameTimers.h"
#include "screens/round/PauseQuellara.h"
#include "screens/round/ScoreBar.h"
#include "services/scores/PictureDataHolder.h"
#include "services/scores/ScoreDataHolder.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/Achievement.h"
#include "tasks/AchievementManager.h"
#include "ui/Audio.h"

namespace aiora {
using namespace engine;

namespace {

constexpr std::array kBirdSounds{SOUND_LINTU1, SOUND_LINTU2, SOUND_LINTU3};
// Drawn once per update after the timer has run out: 1 / 0.0009 makes about 1100 further updates
// of waiting on average.
constexpr float kBirdChancePerFrame = 0.0009f;

// The name is copied out while the lock is held, because the row belongs to shared score data that
// may change once the lock is released. An id without a row gives an empty result.
std::optional<std::string> nameInFriendsList(Settings& settings, const std::string& socialId) {
    const std::scoped_lock lock(settings.getFacebookInterface()->scoreDataLock());
    const ScoreDataModel* row = settings.getScoreData(SCORE_FRIENDS)->getScoreDataForId(socialId);
    return row ? std::optional(row->name) : std::nullopt;
}

}  // namespace

void GameScene::disable() {
    display_->withdraw();
    hideNotices();
    // The bar exists only after createScoreNode().
    if (scoreBar_) scoreBar_->setVisible(false);
}

// A notice stands for a moment of play; frozen by a panel or a dialog, it would cover its words and buttons.
void GameScene::hideNotices() {
    gameEngine_->getSwingEngine()->hideNotices();
    display_->nextTarget.hide();
}

void GameScene::enable() {
    Settings::aSendView("game");
    gameEngine_->airbagDialogDiscarded();
    display_->restore();
    if (scoreBar_) scoreBar_->setVisible(true);
    // Comes after restore(), so that a dialog that is still open has the last word and keeps the
    // pause button off.
    if (gameTimers_->isDialogShowing()) setPauseButtonEnabled(false);

    // The set may have been collected on the pause panel, without a tap on its banner.
    if (display_->banner.isInviting() && !settings_->getAchievementManager()->hasCompletedAllActiveTasks()) {
        hideCurrentAchievementBarIfVisible();
    }
    showAchievementFromQueueIfExists();
}

void GameScene::setPauseButtonEnabled(bool enabled) {
    display_->buttons.setPauseEnabled(enabled);
}

void GameScene::createScoreNode(int score) {
    const Size window = winSize();
    scoreBar_ = addChild(ScoreBar::create(*gameEngine_->getFriendsScores(), score, level_, 0.35f * window.width,
                                          0.2f * window.height, ScoreBar::Options()),
                         kHudZ);
    const Size bar = scoreBar_->getContentSize();
    scoreBar_->setPosition(window.width - 0.52f * bar.width, 0.51f * 0.5f * bar.height);
}

void GameScene::updateScore(int score, int height, int coins, bool force) {
    // The flag set by enterForeground() is cleared as it is read, so one return to the foreground
    // causes one rebuild, even with an unchanged score.
    const bool rebuild = std::exchange(refreshScoreBar_, false);
    if (score != scorePrev_ || force || rebuild) {
        scorePrev_ = score;
        if (scoreBar_) scoreBar_->updateScoreBar(score, rebuild);
        // kNoNextLevel is -1 and fails the first test. While the threshold stands, each later
        // change of the score calls createLevelOpened() again, until clearNextLevelScore() removes
        // it.
        if (nextLevelScore_ > 0 && score >= nextLevelScore_) gameTimers_->createLevelOpened();
    }
    display_->height.show(height);
    display_->coins.show(coins);
}

// The engine is handed in because it calls while it is being built, before the scene has it.
void GameScene::updateRopesLeft(int ropes, GameEngine* gameEngine, bool quiet) {
    display_->ropes.show(ropes);
    if (!quiet) display_->ropes.announce(ropes, gameEngine->getCamera()->getScale(), gameEngine->canBuyMoreRopes());
}

void GameScene::updateUIstuff() {
    const GameEngine& round = *gameEngine_;
    const Camera* camera = round.getCamera();
    display_->lightRays.update(camera->transformScale(camera->getCameraLocation()).x, display_->height.getShown());
    // Once the round is over, the two pickup displays are no longer fed from the engine.
    if (!gameOver_) {
        display_->magnet.show(round.currentMagnetTime(), round.maxMagnetTime());
        display_->powerRope.show(round.currentPowerropeTime(), round.maxPowerropeTime());
    }
    updateBirdSounds();
    display_->rocketHint->setVisible(round.hasActiveRocket() && !isPanelOpen());
}

void GameScene::updateBirdSounds() {
    RandomEngine* random = gameEngine_->getRandomEngine();
    // The tests stop at the first that holds: a number is drawn only on LEVEL_2 with the timer run
    // out, so the other levels leave the random sequence untouched.
    if (level_ != LEVEL_2 || birdSoundTimer_ > 0 || random->randomFloat() >= kBirdChancePerFrame) return;
    // Redrawn before the height is looked at, so outside 9 to 119 the sound is skipped and a new
    // wait starts all the same. The bounds 0 and 2 below fit the three entries of kBirdSounds and
    // must follow its size.
    birdSoundTimer_ = random->randomFloat(8, 18);
    const int height = display_->height.getShown();
    if (height > 8 && height < 120) settings_->getAudio()->playSound(kBirdSounds[random->randomInt(0, 2)], 0.6f);
}

void GameScene::showRopeMissedArrow() {
    display_->ropes.showArrow();
}

void GameScene::hideRopeMissedArrow() {
    display_->ropes.hideArrow();
}

void GameScene::setFlyerTimerPercentage(float fraction) {
    display_->buttons.showGliderTime(fraction);
}

void GameScene::showNextTargetDistanceAndRewardLabel(bool petReached, int distanceReached) {
    // The pet takes precedence: the next target is not shown and no reached_life event is sent.
    if (petReached) {
        showAchievementCompleted(settings_->petUnlockedTask.get());
        return;
    }
    display_->nextTarget.show(settings_->getNextTargetDistance());
    // With 0 only the next target is shown; a positive distance is also reported and announced as
    // a checkpoint.
    if (distanceReached > 0) {
        sendEvent("reached_life", std::to_string(distanceReached), gameEngine_->getScore());
        showAchievementCompleted(settings_->checkpointTask.get());
    }
}

void GameScene::showFriendScorePassedAnimation(const ScoreDataForGame& own, const ScoreDataForGame& passed) {
    sendEvent("friend_score_passed", "", own.score);
    settings_->getAudio()->playSound(SOUND_TUPLAUS);
    const std::optional<std::string> name = nameInFriendsList(*settings_, passed.socialId);
    // The event and the sound have gone out by now. Only the animation depends on both players
    // having a row in the friends' list.
    if (!name || !nameInFriendsList(*settings_, own.socialId)) return;

    const PictureDataHolder* pictures = settings_->getPictureDataHolder();
    display_->friendPassed.show(pictures->createSpriteForId(own.socialId), pictures->createSpriteForId(passed.socialId),
                                *name);
}

void GameScene::showAchievementCompleted(Achievement* task) {
    if (display_->banner.isShowing() || isPanelOpen()) {
        display_->banner.enqueue(task);
    } else {
        showAchievementCompletedImpl(task);
    }
}

void GameScene::showAchievementCompletedImpl(Achievement* task) {
    // The invitation to collect a finished set may have waited in the queue until it no longer holds.
    const bool stale = gameOver_ || !settings_->getAchievementManager()->hasCompletedAllActiveTasks();
    // Only the invitation can go stale; other news that gets this far is shown even after the
    // round has ended.
    if (task->getType() == ACHIEVEMENT_LEVELUP_MESSAGE && stale) return;
    settings_->getAudio()->playSound(SOUND_TUPLAUS);
    display_->banner.show(*task);
}

// A banner frozen by a pause, or drawn over a dialog, would hide its title and buttons: the news waits for the panel.
void GameScene::showAchievementFromQueueIfExists() {
    if (isPanelOpen()) {
        display_->banner.withdraw();
        return;
    }
    if (Achievement* task = display_->banner.takeNextIfFree()) showAchievementCompletedImpl(task);
}

void GameScene::hideCurrentAchievementBarIfVisible() {
    display_->banner.hide();
}

bool GameScene::plomButtonPressable(int id) {
    return id == TaskBanner::kOpenTaskListButton;
}

void GameScene::plomButtonPressed(int id) {
    if (id != TaskBanner::kOpenTaskListButton) return;
    hideCurrentAchievementBarIfVisible();
    pause();
    // For a round that is already lost, pause() ends in the report, and then there is no pause
    // panel to open the list on.
    if (isPauseLayerVisible()) pauseLayer_->showTaskList();
}

}  // namespace aiora
