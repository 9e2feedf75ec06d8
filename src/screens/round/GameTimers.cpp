/*
 * Stops a running round to put a question to the player, then carries out the answer. Each create
 * method goes through createBGNode, which pauses the engine and builds the box; a button, the back
 * key or the end of the countdown leads to an action that calls hideTimer and sets the round going
 * again. dialog_ marks whether a box is open, and clock_ is set for the continue offer alone. When
 * coins are short, the coin offers open over the box, which stays in place underneath until they
 * are gone.
 */
#include "screens/round/GameTimers.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/Character.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Buttons.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/round/GameOverQuellara.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kDialogZ = 195;
constexpr int kTextZ = 100;
constexpr float kCountdownSeconds = 5;
constexpr int kRopesPerPack = 5;
// Of the level notice's width: far enough in that neither of its two buttons, pressed or not, sits on a rosette of
// the frame's corners.
constexpr float kLevelButtonX = 0.27f;

}  // namespace

GameTimers* GameTimers::create(GameScene* scene) {
    return make<GameTimers>(scene);
}

GameTimers::GameTimers(GameScene* scene) : scene_(scene), settings_(Settings::getSettingsSingleton()) {
    setVisible(false);
}

// hideTimer has to come before createBGNode, because it turns the pause button on and createBGNode
// turns it off. The clock is added last, since it copies the place and scale that the layout has
// given picture_.
void GameTimers::createAirbagTimer() {
    // A crash can come in the very frame that opens the level dialog; that one returns when the round goes on.
    hideTimer();
    const std::string price = std::to_string(scene_->getCurrentContinuePrice());
    createBGNode("clock_bounce_off.png", Localization::getStrReplace("reloadbouncebacktext", "%d", price),
                 GameDialogType::ContinueOffer);

    remaining_ = total_ = kCountdownSeconds;
    clock_ = dialog_->addChild(ProgressTimer::create("clock_bounce_on.png"));
    clock_->setPosition(picture_->getPosition());
    clock_->setScale(picture_->getScale());
    updateCurrentTimer();
}

void GameTimers::createBuyMoreRopes() {
    if (dialog_) return;
    const std::string price = std::to_string(scene_->getCurrentMoreRopesPrice());
    createBGNode("clock_rope_on.png", Localization::getStrReplace("reloadmoreropestext", "%d", price),
                 GameDialogType::MoreRopes);
}

// The cheer and the hiding of the banner happen even when another dialog is already open; just the
// notice itself is dropped then.
void GameTimers::createLevelOpened() {
    scene_->getGameEngine()->getCharacter()->playWoohoo();
    settings_->getAdInterface()->hideBannerAd();
    if (dialog_) return;

    const Level level = settings_->getCurrentLevel();
    if (level != LEVEL_5) {
        // The folder number is one above the enum value: a Level of value 2 shows
        // level3/level_menu.jpg.
        createBGNode("level" + std::to_string(level + 1) + "/level_menu.jpg", Localization::getStr("nextlevelreached"),
                     GameDialogType::LevelReached);
        return;
    }
    createBGNode("pets/kotka_menu.png", Localization::getStr("endtext2"), GameDialogType::LevelReached);
    // Without a games service the achievement is skipped and the notice still shows.
    if (GooglePlayServiceAndroid* service = settings_->getGooglePlayServices()) {
        service->unlockAchievement(config::kLevelAchievements.back());
    }
}

// The box's children are laid out around its origin, which is its centre.
void GameTimers::createBGNode(const std::string& picture, const std::string& text, GameDialogType type) {
    scene_->getGameEngine()->pause();
    scene_->setPauseButtonEnabled(false);
    scene_->hideNotices();

    const Size window = winSize();
    const bool isOffer = type != GameDialogType::LevelReached;
    // The level notice leaves the round's counters at the top and the bottom in sight.
    const float height = isOffer ? std::min(0.5f * window.width, 0.6f * window.height)
                                 : std::min(0.7f * window.width, 0.7f * window.height);
    const float width = 1.3f * height;
    // An offer is raised from 0.5 to 0.6 of the window's height when a banner may be showing in
    // the round.
    const bool aboveBanner = isOffer && Settings::isInGameAdsApproved() && settings_->isAdsEnabled();
    dialog_ = PU::addNode(nullptr, window.width / 2, (aboveBanner ? 0.6f : 0.5f) * window.height, width, height, 0, 0);
    PU::addSpriteMaxSizeNoAspect(dialog_, "shopbg.png", 0, 0, width, height);
    // picture_ must exist before the switch, as both layouts scale and place it.
    picture_ = dialog_->addChild(Sprite::create(picture));

    switch (type) {
        case GameDialogType::ContinueOffer: layOutOffer(text, kBuyContinue, kDeclineContinue); break;
        case GameDialogType::MoreRopes: layOutOffer(text, kBuyRopes, kDeclineRopes); break;
        case GameDialogType::LevelReached: layOutLevelReached(text); break;
    }
    scene_->addChildNode(dialog_, kDialogZ);
}

void GameTimers::layOutOffer(const std::string& text, ButtonId yesId, ButtonId closeId) {
    const auto [w, h] = dialog_->getContentSize();
    PU::scaleNode(dialog_, picture_, 0.4f, 0.4f);
    picture_->setPosition(-0.4f * w, 0.4f * h);
    PU::addLabelCentered(dialog_, text, 0, 0, 0.7f * w, 0.5f * h, 0.5f, 0.5f, kTextZ);

    PlomButton* yes = addTextButton("yes", yesId, 0, 250, {0.5f, 0.3f});
    if (Localization::getLanguage() == LANGUAGE_FINNISH) yes->setTextScaleRatio(0.8f);
    addImageButton(dialog_, "buttons/button_close.png", {0.45f * w, -0.45f * h}, {0.35f, 0.3f}, this, closeId);
    // The back key presses this button, so backing out of an offer is the same as declining it.
    closeId_ = closeId;
}

// On the last level the method returns before closeId_ is set. It is then still kNoButton, and
// closeDialogIfOpen does nothing.
void GameTimers::layOutLevelReached(const std::string& text) {
    const auto [w, h] = dialog_->getContentSize();
    PU::scaleNode(dialog_, picture_, 0.5f, 0.35f);
    PU::addLabelCentered(dialog_, text, 0, 0.4f * h, 0.7f * w, 0.4f * h, 0.5f, 1, kTextZ);

    // The end of the last level is not to be dismissed by a stray back key.
    if (settings_->getCurrentLevel() == LEVEL_5) {
        picture_->setPosition(0, -0.18f * h);
        addTextButton("keepplaying", kKeepPlaying, 0, 0, {0.5f, 0.3f});
        return;
    }

    picture_->setPosition(0, -0.05f * h);
    PU::addLabelCentered(dialog_, Localization::getStr("nextlevelreachedask"), 0, -0.35f * h, 0.45f * w, 0.3f * h, 0.5f,
                         0, kTextZ);
    addTextButton("gotonextlevel", kGoToNextLevel, -kLevelButtonX * w, 0, {0.3f, 0.2f});
    addTextButton("continuelevel", kKeepPlaying, kLevelButtonX * w, 0, {0.3f, 0.2f});
    closeId_ = kKeepPlaying;
}

// x is measured from the centre of the dialog, so a negative value puts the button left of the
// middle.
PlomButton* GameTimers::addTextButton(const std::string& textKey, ButtonId id, float x, float minWidth, Vec2 fit) {
    PlomButton* button =
        PlomButton::createTextButton("buttons/buttonbg.png", "", Localization::getStr(textKey), 15, x,
                                     -0.45f * dialog_->getContentSize().height, this, id, minWidth, 100);
    PU::scaleNode(dialog_, button, fit.x, fit.y);
    return dialog_->addChild(button);
}

// picture_ and clock_ are children of the dialog, so all three pointers are cleared together. With
// no dialog open this merely resets closeId_ and enables the pause button, which lets
// createAirbagTimer call it unconditionally.
void GameTimers::hideTimer() {
    closeId_ = kNoButton;
    scene_->setPauseButtonEnabled(true);
    if (dialog_) dialog_->removeFromParent();
    dialog_ = picture_ = clock_ = nullptr;
}

void GameTimers::update(float dt) {
    // The coin offers are drawn see-through, and the dialog's text and buttons would show among theirs.
    if (dialog_) dialog_->setVisible(!isGMCopen());
    // The countdown stands still while the coin offers or the reward notice are open, and goes on
    // from the same value afterwards.
    if (!clock_ || isGMCopen()) return;

    // openGMC has shown the game-over layer to carry the coin offers; once they are gone it must
    // not stay over the dialog.
    scene_->hideGameOverLayer();
    remaining_ -= dt;
    updateCurrentTimer();
    // This ends in hideTimer, which clears clock_, so the countdown cannot run out twice.
    if (remaining_ <= 0) resumeWithoutContinue();
}

void GameTimers::updateCurrentTimer() {
    // With 2.5 of 5 seconds left the clock shows 50 percent. The cap matters after openGMC, where
    // 6000 / 60 * 100 would give 10000.
    if (clock_) clock_->setPercentage(std::min(remaining_ / total_ * 100, 100.0f));
}

bool GameTimers::isGMCopen() const {
    const GameOverQuellara* layer = scene_->getGameOverLayer();
    return layer && (layer->getCoinOffers() || layer->getRewardNotice());
}

// Having exactly the price is enough. A false result has already opened the coin offers, so
// callers just return and leave their dialog standing.
bool GameTimers::checkCoins(int price) {
    if (settings_->getSettingsPlayer()->getCoinsWithoutConsumables() >= price) return true;
    openGMC();
    return false;
}

// A player who has gone to earn the coins is not hurried any more: the clock shows full for well over an hour.
void GameTimers::openGMC() {
    // The clock begins to empty when less than 60 seconds remain, which is after 5940 seconds of
    // counting.
    remaining_ = 6000;
    total_ = 60;
    updateCurrentTimer();

    scene_->createGameOverLayer();
    GameOverQuellara* layer = scene_->getGameOverLayer();
    layer->showLayer(true);
    layer->getMoreCoins(true, true);
}

// The reward notice swallows the key. Otherwise the coin offers get the first chance at it, and
// the layer that holds them acts if they decline. getCoinOffers cannot be null at that point,
// because isGMCopen was true and there is no notice.
void GameTimers::backPressed() {
    if (!isGMCopen()) {
        closeDialogIfOpen();
        return;
    }
    GameOverQuellara* layer = scene_->getGameOverLayer();
    if (layer->getRewardNotice()) return;
    if (!layer->getCoinOffers()->handlesBackButtonItself()) layer->handlesBackPressedItself();
}

void GameTimers::closeDialogIfOpen() {
    if (closeId_ != kNoButton) plomButtonPressed(closeId_);
}

bool GameTimers::plomButtonPressable(int) {
    return !isGMCopen() && !scene_->isPauseLayerVisible();
}

// closeDialogIfOpen calls this directly, without asking plomButtonPressable, so the pause panel
// has to be checked here as well.
void GameTimers::plomButtonPressed(int id) {
    if (scene_->isPauseLayerVisible()) return;
    switch (id) {
        case kBuyContinue: buyContinue(); break;
        case kDeclineContinue: resumeWithoutContinue(); break;
        case kBuyRopes: buyRopes(); break;
        case kDeclineRopes:
            hideTimer();
            scene_->buyMoreRopesClosed();
            break;
        case kGoToNextLevel: goToNextLevel(); break;
        case kKeepPlaying: keepPlaying(); break;
    }
}

// Nothing is deducted in this method; it checks the price, closes the dialog and leaves the rest
// to the scene.
void GameTimers::buyContinue() {
    if (isGMCopen() || !checkCoins(scene_->getCurrentContinuePrice())) return;
    hideTimer();
    scene_->resumeWithContinue();
}

// Serves both the decline button and the expired countdown. The player dies while the engine is
// still paused, and resume comes last.
void GameTimers::resumeWithoutContinue() {
    GameEngine* round = scene_->getGameEngine();
    round->airbagDialogDiscarded();
    round->getPlayer()->die();
    scene_->hideGameOverLayer();
    hideTimer();
    round->resume();
}

void GameTimers::buyRopes() {
    // The price is read once, before countRopePackBought, so the sum that was checked is also the
    // sum that is charged.
    const int price = scene_->getCurrentMoreRopesPrice();
    if (isGMCopen() || !checkCoins(price)) return;
    hideTimer();
    scene_->countRopePackBought();
    settings_->modifyCoinsAndSave(-price);
    scene_->getGameEngine()->addRopesFromSpecials(kRopesPerPack);
    scene_->buyMoreRopesClosed();
}

// The life that this round cost is given back.
void GameTimers::goToNextLevel() {
    GameEngine* round = scene_->getGameEngine();
    hideTimer();
    scene_->clearNextLevelScore();
    round->resume();
    settings_->getSettingsPlayer()->getLivesHandler()->incrementLife();
    round->getCharacter()->playWoohoo();
    round->getPlayer()->forceEndGame_NextLevelReached();
    round->showGameOverImmediately();
}

// Brings back a banner, as createLevelOpened has hidden it.
void GameTimers::keepPlaying() {
    settings_->getAdInterface()->showGameBannerAd_LeftBottom();
    hideTimer();
    scene_->clearNextLevelScore();
    scene_->getGameEngine()->resume();
}

}  // namespace aiora
