/*
 * Runs the layer over a finished round, from the summary through the unlock dialogs and the shop
 * to a new round or the menu. showLayer() disables the scene and fills the layer; a short tap or
 * the back key then leads to proceed(), which picks the next step. Each dialog or shop opened on
 * top takes over through disable() and gives control back through enable(), which forgets them
 * all. The flags countdownOffer_ and reopenShop_ carry across such a change what has to happen
 * afterwards.
 */
#include "screens/round/GameOverQuellara.h"

#include <utility>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/ConsumableItem.h"
#include "model/LevelItem.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Prompts.h"
#include "screens/menu/BuyComplete.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/ShopMenu.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Audio.h"
#include "ui/Localization.h"
#include "ui/PlomDialog.h"

namespace aiora {

using namespace engine;

namespace {

// The player is still tapping for ropes when the layer appears, so its first moment takes no touch.
constexpr float kDeafSeconds = 0.4f;
// In seconds; a longer press is not taken as a tap.
constexpr float kLongestTap = 0.4f;

constexpr int kLayersPerVideoOffer = 3;
// Counts over the whole run of the program, not for each layer, so the third, sixth and ninth
// layers may offer a video.
int layersCreated = 0;

}  // namespace

GameOverQuellara* GameOverQuellara::create(GameScene* scene) {
    return make<GameOverQuellara>(scene);
}

GameOverQuellara::GameOverQuellara(GameScene* scene)
    : scene_(scene),
      settings_(Settings::getSettingsSingleton()),
      levelUnlocked_(settings_->getLevelUnlockedInPreviousPlay()),
      petUnlocked_(settings_->getPetUnlockedInPreviousPlay() != 0) {
    // From here on LEVEL_NONE is the one value that means no level was unlocked; proceed() tests
    // for nothing else.
    if (!isPlayableLevel(levelUnlocked_)) levelUnlocked_ = LEVEL_NONE;
    ++layersCreated;

    setTouchMode(TouchMode::AllAtOnce);
    setVisible(false);
    if (scene) setContentSize(scene->getContentSize());
    setAnchorPoint({0, 0});
    // The dimmer hangs on the layer itself and not on content_, so it stays when the content is
    // hidden or was never built.
    addDimmer(this);
}

void GameOverQuellara::showLayer(bool fromCountdown) {
    if (isVisible()) return;
    countdownOffer_ = false;
    reopenShop_ = false;
    // Read anew for each showing and before the content is built, because updateFriendsPanel()
    // draws nothing in kids mode.
    kidsMode_ = settings_->getSettingsPlayer()->getConsumableItem(CONSUMABLE_KIDS_MODE)->isEnabled();
    setVisible(true);
    settings_->getMenuScene()->updateCoinRelatedThings();
    active_ = true;
    scene_->disable();

    if (!fromCountdown) {
        // The offer is settled before the content is built, as the friends panel chooses its tile
        // by it.
        videoOffer_ = settings_->getAdInterface()->isVungleAdAvailable() && layersCreated % kLayersPerVideoOffer == 0;
        updateContent();
        showAds();
    }
    friendsFrameCounter_ = 0;
}

void GameOverQuellara::hideLayer() {
    setVisible(false);
    active_ = false;
    scene_->enable();
    removeContent();
}

void GameOverQuellara::showAds() {
    const int y = static_cast<int>(0.6f * getContentSize().height);
    settings_->getAdInterface()->showBannerAd(y, X_PLACEMENT_GAME_OVER);
}

void GameOverQuellara::hideAds() {
    settings_->getAdInterface()->hideBannerAd();
}

void GameOverQuellara::update(float dt) {
    if (!active_) return;
    if (content_) watchFriendsPanel();
    // Counts only the time in which the layer is active, so it stands still while a dialog is
    // open.
    shownTime_ += dt;
    ignoreTouch_ = false;
}

void GameOverQuellara::onTouchesBegan(Touches) {
    // A touch that begins too early leaves the time at 0, and its release is then ignored if no
    // earlier touch was taken.
    if (active_ && shownTime_ > kDeafSeconds) touchBeganTime_ = shownTime_;
}

void GameOverQuellara::onTouchesEnded(Touches) {
    if (ignoreTouch_ || shop_ || !active_) return;
    // A touch from 1.0 to 1.2 seconds counts as a tap; one from 1.0 to 1.5 does not.
    if (touchBeganTime_ == 0 || shownTime_ - touchBeganTime_ >= kLongestTap) return;
    if (kidsMode_) {
        play();
    } else {
        proceed();
    }
}

// An unlocked level goes first, then the pet, and the shop only when there is nothing to announce.
// In kids mode only the back key comes here, since a tap starts the next round at once.
void GameOverQuellara::proceed() {
    if (levelUnlocked_ != LEVEL_NONE) {
        showLevelUnlocked();
    } else if (petUnlocked_) {
        showFirstPetUnlocked();
    } else if (kidsMode_ && !settings_->getSettingsPlayer()->getLevelItem(settings_->getCurrentLevel())->isUnlocked()) {
        // A boost from the shop would end kids mode, and play the locked level again for real.
        leaveToMenu();
    } else {
        showShop();
    }
}

void GameOverQuellara::showLevelUnlocked() {
    showUnlockDialog(kLevelUnlockedButton, Localization::size(1, 1, 1.05f, 1.05f, 1.05f, 1.05f, 1),
                     Localization::getStr("unlockedleveltitle"), Localization::getStr("unlockedlevelcontent"),
                     "level" + std::to_string(levelUnlocked_) + "/level_menu.jpg");
}

void GameOverQuellara::showFirstPetUnlocked() {
    showUnlockDialog(kPetUnlockedButton, Localization::size(1, 1, 1.07f, 1.07f, 1.07f, 1.07f, 1),
                     Localization::getStr("unlockedpettitle"),
                     Localization::getStr("unlockedpetbody") + "\n" + Localization::getStr("petinfo"),
                     "pets/kaustiframe8.png");
}

void GameOverQuellara::showUnlockDialog(ButtonId button, float languageScale, const std::string& title,
                                        const std::string& body, const std::string& picture) {
    // The old dialog has to go before the new one is stored: closing leads back to enable(), which
    // clears dialog_.
    if (dialog_) dialog_->closeThisOrChildDialog();

    dialog_ = PlomDialog::create(this, this, Vec2{0.85f, 0.85f} * languageScale);
    // Kept for the back key, which closes the dialog and then acts as if this button had been
    // pressed.
    dialogButton_ = button;
    dialog_->setTitle(title);
    dialog_->setBody(body);
    dialog_->addButton("buttons/button_play.png", "buttons/button_play.png", button);
    dialog_->setThumb(Sprite::create(picture), false);
    dialog_->show();
    Audio::getAudio()->playSound(SOUND_OSTO2_A);
}

void GameOverQuellara::showShop() {
    // Stays set for the rest of the layer's life, and enable() no longer brings the summary or its
    // banner back.
    shopShown_ = true;
    if (shop_) return;
    shop_ =
        ShopMenu::create(this, settings_->getSettingsPlayer(), {1, 1}, this, kShopPlayButton, kShopBackButton, this);
    shop_->show();
    scene_->getGameEngine()->gameOver_StopEverything();
}

void GameOverQuellara::play() {
    hideLayer();
    scene_->menuRestartCallback(this);
}

void GameOverQuellara::leaveToMenu() {
    scene_->menuExitCallback(this, false);
}

bool GameOverQuellara::plomButtonPressable(int) {
    return isVisible() && active_ && shownTime_ > kDeafSeconds;
}

void GameOverQuellara::plomButtonPressed(int id) {
    switch (id) {
        case kLevelUnlockedButton:
            // The menu is told of the choice before the layer leaves for it. If a pet was earned
            // too, its dialog comes in between and its button does the leaving.
            settings_->getMenuScene()->setSelectedLevel(levelUnlocked_);
            if (petUnlocked_) {
                showFirstPetUnlocked();
            } else {
                leaveToMenu();
            }
            break;
        case kPetUnlockedButton:
            settings_->getMenuScene()->setFirstPetUnlocked();
            leaveToMenu();
            break;
        case kLoginTile: settings_->getFacebookInterface()->authorizeUser(); break;
        case kVideoTile:
            settings_->getAdInterface()->playVungleAdWithType(VUNGLE::VUNGLE_GAMEOVER_COINS);
            // The tile itself stays until the panel is next rebuilt, which then chooses between
            // the invitation and no tile.
            videoOffer_ = false;
            break;
        case kInviteTile: inviteFriendsIfLoggedIn(); break;
        case kShopPlayButton:
            play();
            if (shop_) shop_->close();
            break;
        case kShopBackButton: leaveToMenu(); break;
    }
}

// Asks from the topmost thing downwards: the shop, the reward notice, an unlock dialog, the
// countdown's coin offers and last the plain summary. The key is always used up here.
bool GameOverQuellara::handlesBackPressedItself() {
    if (shop_) {
        if (!shop_->handlesBackPressedItself()) leaveToMenu();
    } else if (rewardNotice_) {
        rewardNotice_->close();
    } else if (dialog_) {
        dialog_->closeThisOrChildDialog();
        plomButtonPressed(dialogButton_);
    } else if (countdownOffer_) {
        scene_->hideGameOverLayer();
    } else {
        proceed();
    }
    return true;
}

void GameOverQuellara::getMoreCoins(bool withExplanation, bool fromCountdown) {
    if (coinOffers_) return;
    // Remembered so that closing these offers ends the whole layer and returns to the countdown.
    countdownOffer_ = fromCountdown;
    coinOffers_ = GetMoreCoins::create(this, settings_, withExplanation, {1, 1});
    coinOffers_->show();
}

void GameOverQuellara::purchaseStatusChanged(bool ok, BillingEnum item) {
    if (rewardNotice_) return;

    // Closing the countdown's coin offers would otherwise take the whole layer with them.
    const bool countdownOffer = std::exchange(countdownOffer_, false);
    if (shop_) {
        shop_->close();
        // Set after the shop has closed, because enable() uses the flag up: set earlier, it would
        // reopen the shop before the notice was shown.
        reopenShop_ = true;
    }
    if (coinOffers_) coinOffers_->close();
    // The next tap on the summary brings the dialog back.
    if (dialog_) dialog_->closeThisOrChildDialog();

    rewardNotice_ = BuyComplete::create(this, item, ok);
    rewardNotice_->show();
    // Put back for the notice, so that closing it is what returns to the countdown.
    countdownOffer_ = countdownOffer;
}

void GameOverQuellara::disable() {
    active_ = false;
    // Hidden, not removed: enable() decides whether it is rebuilt.
    if (content_) content_->setVisible(false);
    hideAds();
}

void GameOverQuellara::enable() {
    // Worked out before the pointers are cleared below, since they tell whether offers or a notice
    // have just closed. The flag is used up only in that case.
    const bool backToCountdown = (coinOffers_ || rewardNotice_) && std::exchange(countdownOffer_, false);
    // The touch that closed the dialog may still end on this layer; it is ignored until the next
    // update().
    ignoreTouch_ = true;
    active_ = true;
    shop_ = nullptr;
    coinOffers_ = nullptr;
    rewardNotice_ = nullptr;
    dialog_ = nullptr;

    if (backToCountdown) {
        scene_->hideGameOverLayer();
        return;
    }
    if (content_ && !shopShown_) {
        showAds();
        updateContent();
    }
    // Comes last, when shop_ is already null; showShop() would otherwise open nothing.
    if (std::exchange(reopenShop_, false)) showShop();
}

}  // namespace aiora
