/*
 * Sells continues and rope packs for coins. Each kind has its own count of purchases, which sets
 * its next price. gameTimers_ opens the dialogs, and resumeWithContinue() or buyMoreRopesClosed()
 * sets the engine going again.
 */
#include <array>

#include "app/Settings.h"
#include "game/hud/HeadsUpDisplay.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "screens/round/GameTimers.h"

namespace aiora {
namespace {

// Every purchase of a round costs more than the one before, so that coins alone cannot carry it far.
int priceAfter(int bought) {
    constexpr std::array kFirstPrices{1000, 4000};
    // 0 bought gives 1000, 1 gives 4000, 2 gives 10000 * 1 = 10000 and 3 gives 20000. The count
    // must not be negative.
    return bought < std::ssize(kFirstPrices) ? kFirstPrices[bought] : 10000 * (bought - 1);
}

}  // namespace

int GameScene::getCurrentContinuePrice() const {
    return priceAfter(continuesBought_);
}

int GameScene::getCurrentMoreRopesPrice() const {
    return priceAfter(ropePacksBought_);
}

void GameScene::showBuyAirbagDialog(int) {
    gameTimers_->createAirbagTimer();
}

void GameScene::buyAirbag_ShowOkDialog() {
    // Charged before the count goes up; the other way round, the first continue would cost 4000
    // and not 1000.
    settings_->modifyCoinsAndSave(-getCurrentContinuePrice());
    ++continuesBought_;
    gameEngine_->reloadAirbag();
    gameEngine_->airbagDialogDiscarded();
}

void GameScene::resumeWithContinue() {
    buyAirbag_ShowOkDialog();
    hideGameOverLayer();
    gameEngine_->resume();
    sendEvent("airbag_dialog", "buy", gameEngine_->getScore());
}

void GameScene::buyMoreRopes() {
    sendEvent("rope_dialog", "show", gameEngine_->getScore());
    gameTimers_->createBuyMoreRopes();
}

void GameScene::buyMoreRopesClosed() {
    // The dialog has handed over its ropes by now, so ropes in hand count as a purchase. The round
    // goes on either way.
    if (gameEngine_->ropesLeft() > 0) {
        display_->ropes.endAlarm();
        sendEvent("rope_dialog", "buy", gameEngine_->getScore());
    }
    hideGameOverLayer();
    gameEngine_->resume();
}

}  // namespace aiora
