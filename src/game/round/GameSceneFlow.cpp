/*
 * Moves the round between playing, paused, ended and left. pause() and resumeGame() switch the
 * engine, the pause panel and the director together, with paused_ as the record. Leaving goes
 * through beginLeaving(), which sets exited_ and banks the coins while the engine still exists;
 * then the scene is replaced for a restart or popped for the menu. cleanup() destroys the engine
 * through deleteGame(), so code that reads gameEngine_ without a test must run before it.
 */
#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/round/LevelGraphics.h"
#include "game/scenery/Seagulls.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/round/GameOverQuellara.h"
#include "screens/round/GameTimers.h"
#include "screens/round/PauseQuellara.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "ui/LoadingScene.h"

namespace aiora {
using namespace engine;

void GameScene::pause() {
    // The pet goes on collecting behind the summary, and the game may not return from the background.
    if (gameOver_) gameEngine_->addCurrentlyCollectedCoinsToPlayer();
    if (gameOver_ || isGameOverLayerVisible()) return;
    // The round is lost already: show how it went, in place of a pause panel with nothing to resume.
    if (!gameEngine_->pause()) {
        reportGameOver();
        return;
    }
    pauseLayer_->showLayer();
    paused_ = true;
    PauseQuellara::pauseDirector();
}

void GameScene::resumeGame() {
    if (!gameOver_) {
        // An open dialog holds the round itself, until it is answered.
        if (!gameTimers_->isDialogShowing()) gameEngine_->resume();
        // The director runs again even while a dialog keeps the engine held. After the end of the
        // round this method leaves both alone.
        Director::get().resume();
    }
    if (paused_) {
        paused_ = false;
        pauseLayer_->hideLayer();
    }
}

void GameScene::enterForeground() {
    if (isPauseLayerVisible()) pauseLayer_->reloadPlomAds();
    // Picked up by the next updateScore(), which then rebuilds the bar.
    refreshScoreBar_ = true;
}

bool GameScene::isPauseLayerVisible() const {
    return pauseLayer_->isVisible();
}

bool GameScene::isPanelOpen() const {
    return gameOver_ || paused_ || gameTimers_->isDialogShowing() || isGameOverLayerVisible();
}

// The coin offers of an in-round dialog count as a break, or a video watched there would not pay until the round ends.
bool GameScene::isGameOn() {
    return !paused_ && !gameOver_ && !isGameOverLayerVisible();
}

void GameScene::purchaseStatusChanged(bool success, BillingEnum entry) {
    // Gives the result a panel to appear on. For a lost round pause() brings up the report
    // instead, which is why the visible panel is looked up only afterwards.
    if (!paused_) pause();
    if (isGameOverLayerVisible()) {
        gameOverLayer_->purchaseStatusChanged(success, entry);
    } else {
        pauseLayer_->purchaseStatusChanged(success, entry);
    }
}

void GameScene::onBackKey() {
    // Presses during the change of scene are dropped, so that leaving cannot start twice.
    if (exited_) return;
    const bool dialogShowing = gameEngine_->isShowingAirbagDialog() || gameTimers_->isDialogShowing();
    // The pause panel can lie over an open dialog; the press then belongs to the panel, and the
    // dialog gets its turn after that.
    if (dialogShowing && !paused_) {
        gameTimers_->backPressed();
    } else if (gameOverLayer_) {
        if (gameOverLayer_->handlesBackPressedItself()) return;
        gameOverLayer_->hideLayer();
        exit(false);
    } else if (!paused_) {
        pause();
    } else if (!pauseLayer_->handlesBackPressedItself()) {
        resumeGame();
    }
}

void GameScene::menuBackCallback(Node*) {
    onBackKey();
}

void GameScene::menuPauseCallback(Node*) {
    pause();
    const AchievementManager* tasks = settings_->getAchievementManager();
    // A finished set is waiting to be collected, so its list opens at once. The last test is
    // needed because pause() may have shown the report instead.
    if (tasks->hasCompletedAllActiveTasks() && !tasks->allTasksInWholeGameCompleted() && isPauseLayerVisible()) {
        pauseLayer_->showTaskList();
    }
}

void GameScene::menuResumeCallback(Node*) {
    resumeGame();
}

void GameScene::menuRestartCallback(Node*) {
    if (exited_) return;
    beginLeaving();
    // Set before the scenes change, because deleteGame() reads it when the old scene is cleaned
    // up.
    settings_->restartRequested = true;
    Director::get().replaceScene(LoadingScene::scene(GameScene::scene));
}

void GameScene::menuExitCallback(Node*, bool fromPause) {
    if (exited_) {
        log::debug("GameScene::menuExitCallback: already exited!");
        return;
    }
    exit(fromPause);
}

// The callers test exited_ first: a second run would pop one more scene off the stack.
void GameScene::exit(bool fromPause) {
    beginLeaving();
    // By now beginLeaving() has banked the coins, and the flag is up before the menu refreshes
    // what depends on them.
    settings_->getSettingsPlayer()->setConsumableItemsIncludedInCoinsHAX(true);
    if (MenuSceneQuellara* menu = settings_->getMenuScene()) menu->updateCoinRelatedThings();
    settings_->menuEntered();
    sendTotalsToAnalytics();
    if (auto* ads = settings_->getAdInterface()) {
        ads->gotoMenu(fromPause ? GOTO_MENU_FROM_PAUSE : GOTO_MENU_FROM_GAME_OVER);
    }
    // Comes last, because leaving the stack can bring on cleanup(), while the totals above still
    // need the engine's score.
    Director::get().popScene();
}

// Even after the report there can be coins to bank: the pet goes on collecting.
void GameScene::beginLeaving() {
    exited_ = true;
    // A pause may have stopped the director, and the change of scene needs it running.
    Director::get().resume();
    settings_->gameListener = nullptr;
    settings_->sceneState = SCENE_STATE_SWITCHING;
    settings_->getAchievementManager()->saveCurrentAchievementStatus();
    gameEngine_->addCurrentlyCollectedCoinsToPlayer();
}

void GameScene::sendTotalsToAnalytics() const {
    GoogleAnalyticsInterface* analytics = settings_->getAnalyticsInterface();
    if (!analytics) return;
    SettingsPlayer* progress = settings_->getSettingsPlayer();
    const int score = gameEngine_->getScore();
    // A score equal to the stored best sends no best-score metric; the totals below go out either
    // way.
    if (score > progress->getCurrentHighscore()) analytics->setCustomMetric(METRIC_BEST_SCORE, score);
    analytics->setCustomMetric(METRIC_PLAYED_GAMES, settings_->getPlayedGamesAmount());
    analytics->setCustomMetric(METRIC_COINS_COLLECTED, progress->getTotalAmountOfCoinsCollected());
    analytics->setCustomMetric(METRIC_COINS_OWNED, progress->getCoinsNew());
    analytics->setCustomDimension(DIMENSION_MAX_LEVEL, progress->getCurrentMaxLevelString());
}

void GameScene::cleanup() {
    deleteGame();
    IDialogParent::cleanup();
}

void GameScene::deleteGame() {
    // A second call finds no engine and does nothing.
    if (!gameEngine_) return;
    gameEngine_.reset();
    removeChild(gameOverLayer_);
    gameOverLayer_ = nullptr;

    // At the end of the process the hub may have gone first.
    Settings* settings = Settings::getSettingsSingleton();
    // On a restart the listener, the pet's animation and the level graphics are left as they are
    // for the round that follows.
    if (!settings || settings->restartRequested) return;
    if (settings->gameListener == this) settings->gameListener = nullptr;
    if (level_ == LEVEL_1) SpriteFrameCache::get().removeFramesFromFile(Seagulls::kFrameFile);
    if (Pet* pet = settings->getPet()) pet->unloadAnimation();
    releaseLevelGraphics();
}

}  // namespace aiora
