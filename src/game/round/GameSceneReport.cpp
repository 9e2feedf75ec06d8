/*
 * Ends the round: settles the tasks, fixes the final score, stores the results, then puts up the
 * report and sends the figures out. The order in reportGameOver() matters, since storeResults()
 * works with scorePrev_ and shareResults() dispatches the events stored just before it. The engine
 * must still exist throughout.
 */
#include <utility>

#include "app/Settings.h"
#include "game/hud/HeadsUpDisplay.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/SettingsPlayer.h"
#include "screens/round/GameOverQuellara.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/messages/AbstractPlomMsg.h"
#include "tasks/AchievementManager.h"

namespace aiora {
namespace {

constexpr int kGameOverLayerZ = 3000;

}  // namespace

// Meant to run once per round, as each call counts another played game; pause() sees to that by
// testing gameOver_ first.
void GameScene::reportGameOver() {
    hideCurrentAchievementBarIfVisible();
    gameEngine_->hideTutorialTexts();
    settings_->incrementPlayedGamesAmount();
    // Some tasks can only be completed by the end of a round.
    settings_->getAchievementManager()->updateDuringGame(gameEngine_.get(), 0);
    // The last check of the tasks above still runs with the round open. From here on isPanelOpen()
    // holds, so further news is queued and not shown.
    gameOver_ = true;
    // The display stops a frame before the fall, and so can be a metre short of the score that is stored.
    scorePrev_ = gameEngine_->getScore();
    storeResults();

    // Built after the results are stored, so that what the panel reads from the settings can
    // already include this round.
    createGameOverLayer();
    gameOverLayer_->showLayer(false);
    sendEvent("gameover", getCurrentScoreLabelForAnalytics(), scorePrev_);
    sendEvent("gameover_gamelength", getCurrentGameLengthForAnalytics(),
              static_cast<int>(gameEngine_->getTotalGameLengthInSeconds()));
    display_->hideControls();
    shareResults();
}

void GameScene::storeResults() {
    settings_->getAchievementManager()->saveCurrentAchievementStatus();
    gameEngine_->addCurrentlyCollectedCoinsToPlayer();
    // The token goes out first: it is sent only when the score beats the stored best.
    settings_->getSettingsPlayer()->updateFbScoreIfNeeded(scorePrev_);
    settings_->checkIfUnlocksLevelOrPet(gameEngine_->getScore(), settings_->getCurrentLevel());
    settings_->updateLevelMenuHax();
}

void GameScene::shareResults() const {
    GooglePlayServiceAndroid* gamesService = settings_->getGooglePlayServices();
    if (gamesService && gamesService->currentlyConnected()) gamesService->uploadNewScores();
    if (AbstractPlomMsg* messages = settings_->getPlomMsg()) messages->fetchMessagesFromServer();
    Settings::aDispatchStoredEventsImmediately();
}

std::string GameScene::getCurrentScoreLabelForAnalytics() const {
    // deleteGame() may already have destroyed the engine.
    if (!gameEngine_) return "error";
    return Settings::getScoreLabelForAnalytics(settings_->getCurrentLevel(), gameEngine_->getScore());
}

std::string GameScene::getCurrentGameLengthForAnalytics() const {
    if (!gameEngine_) return "error";
    return Settings::getCurrentGameLengthForAnalytics(gameEngine_->getTotalGameLengthInSeconds());
}

void GameScene::createGameOverLayer() {
    // A panel from an earlier call goes first, so that there is one at most.
    removeChild(gameOverLayer_);
    gameOverLayer_ = addChild(GameOverQuellara::create(this), kGameOverLayerZ);
    display_->ropes.showOffer(false);
}

void GameScene::hideGameOverLayer() {
    if (!gameOverLayer_) return;
    gameOverLayer_->hideLayer();
    // The member is null before the removal begins, so isGameOverLayerVisible() cannot reach a
    // panel that is being taken down.
    removeChild(std::exchange(gameOverLayer_, nullptr));
}

bool GameScene::isGameOverLayerVisible() const {
    return gameOverLayer_ && gameOverLayer_->isVisible();
}

}  // namespace aiora
