/*
 * Grants and times the boosts of a round and reports their state to the rest of the game. The
 * counts, timers and start flags live in the shared GameEngineVariables, while the rocket, flyer
 * and airbag themselves belong to the player, to whom those calls are forwarded. initBoostItems
 * reads the enabled items into flags, so it must run before the start flags or the kids mode are
 * asked for. Kids mode and the tutorial both close the rope offer, and kids mode also silences the
 * airbag dialog.
 */
#include <algorithm>

#include "app/Settings.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/GameEngineVariables.h"
#include "game/round/GameScene.h"
#include "game/round/TutorialHandler.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"

namespace aiora {
namespace {

// A beginner is not asked for coins in the middle of a round.
constexpr int kGamesWithoutOffers = 5;

}  // namespace

int GameEngine::ropesLeft() const {
    return variables_->ropesLeft;
}
int GameEngine::getRopesUsed() const {
    return variables_->ropesUsed;
}

// Only the count of ropes left can be refilled, so ropesUsed is kept apart and keeps growing. With
// 5 left and none used, one shot gives 4 and 1, and the display gets the 4.
void GameEngine::decreaseAndUpdateRopesLeft() {
    ++variables_->ropesUsed;
    getGameScene()->updateRopesLeft(--variables_->ropesLeft, this, false);
}

void GameEngine::addRopesFromSpecials(int ropes) {
    variables_->ropesLeft += ropes;
    getGameScene()->updateRopesLeft(variables_->ropesLeft, this, false);
}

// The comparison is strict: a player with 5 played games still sees no offer, one with 6 does.
bool GameEngine::allowsOffers() const {
    if (isTutorialModeOn() || isKidsModeEnabled()) return false;
    return getSettings()->getPlayedGamesAmount() > kGamesWithoutOffers;
}

bool GameEngine::canBuyMoreRopes() const {
    return allowsOffers() && !hasActiveRocket();
}

void GameEngine::activateMagnet(bool byPet) {
    GameEngineVariables& v = *variables_;
    SettingsPlayer* progress = v.settings->getSettingsPlayer();
    ++v.taskCounters.magnetsCollected;
    if (byPet) ++v.taskCounters.magnetsByPet;
    progress->increaseAmountOfThingsCollected_DontSave(0, 1, 0);
    // A second magnet extends the first: 3 seconds left plus an amount of 10 gives 13. The amount
    // comes from the shop item, so an upgrade bought there changes the duration here.
    v.magnetTime.left += static_cast<float>(progress->getShopItem(SHOPITEM_MAGNET)->getCurrentAmount());
    // The gauge restarts at full, here 13 of 13, whatever it showed before.
    v.magnetTime.full = v.magnetTime.left;
}

bool GameEngine::isMagnet() const {
    return variables_->magnetTime.isRunning();
}
float GameEngine::currentMagnetTime() const {
    return variables_->magnetTime.left;
}
float GameEngine::maxMagnetTime() const {
    return variables_->magnetTime.full;
}

void GameEngine::activatePowerRope(float seconds) {
    BoostTimer& timer = variables_->powerRopeTime;
    timer.left += seconds;
    // Unlike the magnet, the power rope keeps its longest length as the full gauge. With 2 seconds
    // left of 10, a boost of 5 shows 7 of 10 and not 7 of 7.
    timer.full = std::max(timer.full, timer.left);
}

bool GameEngine::isPowerRope() const {
    return variables_->powerRopeTime.isRunning();
}
float GameEngine::currentPowerropeTime() const {
    return variables_->powerRopeTime.left;
}
float GameEngine::maxPowerropeTime() const {
    return variables_->powerRopeTime.full;
}

void GameEngine::initBoostItems() {
    GameEngineVariables& v = *variables_;
    SettingsPlayer* progress = v.settings->getSettingsPlayer();
    v.kidsMode = progress->getConsumableItem(CONSUMABLE_KIDS_MODE)->isEnabled();
    if (v.kidsMode) {
        // Kids mode resets the items, not just their effect in this round, and the early return
        // leaves the three start flags at their default of false.
        for (const auto type : {CONSUMABLE_AIRBAG, CONSUMABLE_GLIDER, CONSUMABLE_START_BOOST}) {
            progress->getConsumableItem(type)->reset();
        }
        progress->setConsumableItemsIncludedInCoinsHAX(false);
        return;
    }
    v.airbagAtStart = progress->getConsumableItem(CONSUMABLE_AIRBAG)->isEnabled();
    v.gliderAtStart = progress->getConsumableItem(CONSUMABLE_GLIDER)->isEnabled();
    v.rocketAtStart = progress->getConsumableItem(CONSUMABLE_START_BOOST)->isEnabled();
}

bool GameEngine::isAirbagEnabledAtStart() const {
    return variables_->airbagAtStart;
}
bool GameEngine::isGliderEnabledAtStart() const {
    return variables_->gliderAtStart;
}
bool GameEngine::isRocketEnabledAtStart() const {
    return variables_->rocketAtStart;
}
bool GameEngine::isKidsModeEnabled() const {
    return variables_->kidsMode;
}

// The player asks while it is being built, before there is a tutorial.
bool GameEngine::isTutorialModeOn() const {
    return getTutorialHandler() && getTutorialHandler()->isTutorialModeOn();
}

bool GameEngine::hasActiveRocket() const {
    return getPlayer()->hasActiveRocket();
}
void GameEngine::toggleFlyer() {
    getPlayer()->toggleFlyer();
}
bool GameEngine::isFlyerEnabled() const {
    return getPlayer()->isFlyerEnabled();
}

void GameEngine::reloadAirbag() {
    getPlayer()->enableAirBag(getPlayer()->getPosition());
}

bool GameEngine::isShowingAirbagDialog() const {
    return getPlayer()->getAirbagOfferState() == Player::AirbagOffer::Showing;
}

void GameEngine::airbagDialogDiscarded() {
    // Only an offer that is on show can become declined, so a late or repeated call leaves the
    // other offer states as they are.
    if (isShowingAirbagDialog()) getPlayer()->setAirbagOfferState(Player::AirbagOffer::Declined);
}

void GameEngine::showBuyAirbagDialog(int airbagsUsed) {
    // The check comes before the event, so kids mode neither shows the dialog nor counts it as
    // shown.
    if (isKidsModeEnabled()) return;
    Settings::aSendEvent(getGameScene()->getGameCategory(), "airbag_dialog", "show", airbagsUsed);
    getGameScene()->showBuyAirbagDialog(airbagsUsed);
}

}  // namespace aiora
