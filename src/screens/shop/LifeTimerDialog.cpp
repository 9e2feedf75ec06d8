/*
 * Builds the dialog that offers more lives and carries out its buttons: asking friends, watching a
 * video, and the free reload. The offers are built from a snapshot in builtOffers_, which
 * updateLifeTimers compares with the current state to know when to build the dialog again. Actions
 * that open a platform screen first start the busy wheel, whose timer also makes
 * plomButtonPressable refuse presses. Messages to the player open as children of the lives dialog,
 * which stays in the shop's slot beneath them.
 */
#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Buttons.h"
#include "screens/common/Prompts.h"
#include "screens/common/Spinner.h"
#include "screens/shop/LifeTimer.h"
#include "screens/shop/ShopMenu.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomDialog.h"

namespace aiora {

using namespace engine;

namespace {

// Also how long the buttons stay blocked, since the wheel's timer is what they ask.
constexpr float kSpinnerSeconds = 2;
// Of the space between the dialog's text and its buttons, the part that the busy wheel may take.
constexpr float kSpinnerShareOfRoom = 0.85f;
// A wheel that would shrink below this part of its usual size turns in the dialog's centre instead.
constexpr float kSmallestSpinner = 0.5f;
// The dialog is drawn smaller about its centre, so that its ribbon leaves the lives and the coins above it in sight.
constexpr float kDialogScale = 0.8f;

const char* giftTextKey(LifeReloadType type) {
    switch (type) {
        case LIFE_RELOAD_FREE_FACEBOOK: return "giftfabo";
        case LIFE_RELOAD_FREE_FRIENDS: return "giftrequest";
        default: return "gifttext";
    }
}

}  // namespace

// Whatever decides which offers are shown belongs here; a condition left out would not make an
// open dialog rebuild itself.
LifeTimer::OfferState LifeTimer::currentOfferState() const {
    return {settings_->isLoggedToFabo(), settings_->getSettingsPlayer()->getHasRequestedFriends(),
            vungleAdEnaledAndAvailable()};
}

bool LifeTimer::vungleAdEnaledAndAvailable() const {
    AdmobInterfaceAndroid* ads = settings_->getAdInterface();
    // There may be no ad interface at all. watchVideo uses it without asking, and relies on its
    // button being built only when this returned true.
    return ads && ads->isVungleAdAvailable() && lives_->canUseVungleForLife();
}

PlomDialog* LifeTimer::createGetMoreLivesDialog(IDialogParent* parent) {
    // Closes the current dialog before looking at the coin offers, so a null result still leaves
    // the earlier dialog closed.
    shop_->closeDialog();
    if (shop_->isShowingCoinOffers()) return nullptr;
    Settings::aSendView("get_more_lives");
    // Taken before the buttons are built, because addOfferButtons reads it, and so that the next
    // update finds nothing changed.
    builtOffers_ = currentOfferState();

    PlomDialog* dialog = PlomDialog::create(parent, this, {settings_->isIpadOrSimilarResolution() ? 0.9f : 0.8f, 0.9f});
    dialog->setDarkenBg(true);
    addDialogTitle(dialog);
    const float buttonsTop = addOfferButtons(dialog, 0.8f * parent->getContentSize().height);

    const auto [w, h] = dialog->getContentSize();
    const bool small = PU::isSmallFont();
    const Node* info = PU::addLabelCentered(dialog, Localization::getStr("lifeinfo"), w / 2, 0.8f * h,
                                            (small ? 0.85f : 0.8f) * w, (small ? 0.17f : 0.15f) * h, 0.5f, 1);
    // What is left between the top button and the bottom of the text, in the dialog's own
    // coordinates. The height can come out at zero or less when the two meet, which
    // addLoadingSprite allows for.
    spinnerRoom_ = Rect(0, buttonsTop, w, PU::getPosOfBottomEdge(info) - buttonsTop);
    dialog->addClosebutton(kCloseButton);
    // The anchor has to be the middle for the dialog to shrink about its centre. The parts above
    // are laid out in its unscaled size and shrink along with it.
    dialog->setAnchorPoint({0.5f, 0.5f});
    dialog->setScale(kDialogScale);
    shop_->showDialog(dialog);
    return dialog;
}

// The blanks make room for the heart and its plus sign.
void LifeTimer::addDialogTitle(PlomDialog* dialog) {
    const char* key = lives_->getLivesRemaining() > 0 ? "getmorelives" : "outoflives";
    const Node* title = dialog->setTitle("       " + Localization::getStr(key) + " ");

    const float side = PU::getH(title);
    // A square as high as the title, laid over the blanks at its left end. The plus sign is a
    // child of the square and not of the heart, so it keeps still while the heart throbs.
    Node* square =
        PU::addNode(nullptr, PU::getPosOfLeftEdge(title) + 0.12f * side, title->getPositionY(), side, side, 0, 0);
    dialog->addChild(square, title->getZOrder());
    Sprite* heart = PU::addSprite(square, "shopmenu/heart2.png", 0, 0, 1, 1);
    PU::addSprite(square, "shopmenu/plussign.png", 0.7f * PU::getW(heart), 0, 0.5f, 0.5f);
    PU::throbbingAnim(heart, 1, 1.1f, 1);
}

// Stacked from the bottom up, in fractions of `unit`; returns the top of the stack.
float LifeTimer::addOfferButtons(PlomDialog* dialog, float unit) {
    const float gap = 0.02f * unit;
    const float reloadHeight = 0.25f * unit;
    const float height = 0.13f * unit;

    const std::optional<ButtonWithIconDefinition> reload = getBottomButtonDef();
    // With a unit of 1000 the reload button spans 120 to 370, the friends button 390 to 520 and
    // the video button 540 to 670. Without a reload its space is still skipped, and the friends
    // button spans 420 to 550.
    float bottom = (reload ? 0.12f : 0.15f) * unit;
    if (reload) createButtonWithIcon(dialog, *reload, bottom, reloadHeight, 0.156f * unit);

    bottom += reloadHeight + gap;
    createButtonWithIcon(dialog,
                         {"shopmenu/sydan_nuoli128.png", Localization::getStr("askfriendsforlives"), kAskFriendsButton},
                         bottom, height, 0.92f * height);

    if (!builtOffers_.videoAvailable) return bottom + height;
    bottom += height + gap;
    createButtonWithIcon(dialog, {"vungleplay.png", Localization::getStr("watchvideoad"), kVideoButton}, bottom, height,
                         0.8f * height);
    return bottom + height;
}

// Not a mere query: it may give the player a free reload. Nothing is returned when the player has
// no free reloads, and then the dialog has no bottom button.
std::optional<LifeTimer::ButtonWithIconDefinition> LifeTimer::getBottomButtonDef() {
    SettingsPlayer* player = settings_->getSettingsPlayer();
    if (player->getAmountOfFreeLifeReloads() <= 0) return std::nullopt;

    LifeReloadType type = LIFE_RELOAD_NONE;
    // The type is filled in even when the answer is no, and then tells what is missing.
    // Availability is asked again below, because the gift may have changed both the answer and the
    // type.
    if (!player->isLifeReloadAvailable(type)) player->giveFreeLifeReloadIfHasNotGottenFarEnough();

    ButtonWithIconDefinition button{"shopmenu/heart2.png", "", kReloadButton};
    if (player->isLifeReloadAvailable(type)) {
        button.icon = "shopmenu/lahja_sydan.png";
        button.text = Localization::getStr("reloadlivesforfree") + "     \n" + Localization::getStr(giftTextKey(type));
    } else if (type == LIFE_RELOAD_NEEDS_FACEBOOK || type == LIFE_RELOAD_NEEDS_FRIENDS) {
        button.icon = "facebook_button.png";
        button.text = Localization::getStr(type == LIFE_RELOAD_NEEDS_FACEBOOK ? "reloadlivesforfreefabo"
                                                                              : "reloadlivesforfreefriends");
    }
    return button;
}

void LifeTimer::createButtonWithIcon(PlomDialog* dialog, const ButtonWithIconDefinition& definition, float bottom,
                                     float height, float iconSize) {
    const float dialogWidth = dialog->getContentSize().width;
    const float width = 0.75f * dialogWidth;
    const float margin = 0.05f * width + 0.1f * height;
    // The lower limit lines up the texts of buttons with different icons. For a button 1200 wide
    // and 130 high the margin is 73, so icons of 104 and 119.6 would put the text at 187.4 and
    // 204.56, and both start at 240 instead.
    const float textX = std::max(1.1f * iconSize + margin, 0.2f * width);

    Node* face = PU::addCappedXBg(nullptr, "buttons/buttonbg.png", 90, 0, 0, width, height);
    PU::addSpriteMaxSize(face, definition.icon, iconSize / 2 + margin, height / 2, iconSize, iconSize);
    PU::addLabel(face, definition.text, textX, height / 2, width - textX - margin,
                 (PU::isSmallFont() ? 0.72f : 0.5f) * height, 0, 0.5f);
    addNodeButton(dialog, face, {dialogWidth / 2, bottom + height / 2}, this, definition.id);
}

bool LifeTimer::plomButtonPressable(int id) {
    const PlomDialog* dialog = shop_->getDialog();
    // With a message open over the lives dialog, just its OK button may work, or the offers
    // beneath could be pressed through it.
    if (dialog && dialog->getChildDialog() && id != kNoticeOkButton) return false;
    return spinnerTimer_ <= 0;
}

// A dialog's own buttons arrive here without having asked, so they are checked again.
void LifeTimer::plomButtonPressed(int id) {
    PlomDialog* dialog = shop_->getDialog();
    if (!dialog || dialog->isClosing() || !plomButtonPressable(id)) return;

    switch (id) {
        case kAskFriendsButton: askFriends(); break;
        case kVideoButton: watchVideo(); break;
        case kReloadButton: reloadLives(); break;
        case kCloseButton:
        // One call serves both: the OK button closes the message on top, and the close button,
        // refused while a message is open, closes the lives dialog.
        case kNoticeOkButton: dialog->closeThisOrChildDialog(); break;
    }
}

void LifeTimer::askFriends() {
    // Checked before the wheel starts, since the wheel's timer would hold up presses on the error
    // dialog as well.
    if (doConnectionError()) return;
    addLoadingSprite();
    settings_->getFacebookInterface()->spawnRequestDialog(FB_REQUEST_LIFE_REQUEST,
                                                          Localization::getStr("fabo_requestlivesmessage"),
                                                          Localization::getStr("fabo_requestlivestitle"), "");
}

void LifeTimer::watchVideo() {
    addLoadingSprite();
    settings_->getAdInterface()->playVungleAdWithType(VUNGLE::VUNGLE_LIFE);
    Settings::aSendView("watch_vungle_in_getmorelives");
}

void LifeTimer::reloadLives() {
    SettingsPlayer* player = settings_->getSettingsPlayer();
    LifeReloadType type = LIFE_RELOAD_NONE;
    // Asked afresh, as the answer may have changed since the button was built.
    if (player->isLifeReloadAvailable(type)) {
        // The reload is not used up while lives remain; the player gets a message and can claim it
        // later.
        if (lives_->getLivesRemaining() > 0) {
            createYouDontNeedLivesDialog();
            return;
        }
        Settings::aSendEvent("getmorelives", "claim_free_lives_success", "", 0);
        player->useReload_AndSetLivesToMax();
        shop_->closeDialog();
        return;
    }

    if (doConnectionError()) return;
    if (type != LIFE_RELOAD_NEEDS_FACEBOOK && type != LIFE_RELOAD_NEEDS_FRIENDS) return;
    addLoadingSprite();
    // Inviting friends needs a login, so a player who lacks friends but is not logged in is sent
    // to authorization first, as is one who lacks the login itself.
    if (type == LIFE_RELOAD_NEEDS_FRIENDS && settings_->isLoggedToFabo()) {
        inviteFriendsIfLoggedIn();
    } else {
        settings_->getFacebookInterface()->authorizeUser();
    }
}

// Returns true when there is no connection and the error is already on show, so callers just stop.
bool LifeTimer::doConnectionError() {
    if (settings_->getFacebookInterface()->isConnectedToInternet()) return false;
    showConnectionErrorDialog(shop_->getDialog(), this)->setDarkenBg(true);
    return true;
}

void LifeTimer::createYouDontNeedLivesDialog() {
    // Its parent is the lives dialog, which is how plomButtonPressable finds it as a child, and it
    // is shown directly so that the shop's slot keeps the lives dialog.
    PlomDialog* notice = PlomDialog::create(shop_->getDialog(), this, {1, 1});
    notice->addTextButton(Localization::getStr("ok"), kNoticeOkButton);
    notice->setThumb(Sprite::create("shopmenu/heart2.png"), false);
    notice->setTitle(Localization::getStr("youstillhavelivestopic"));
    notice->setBody(Localization::getStr("youstillhavelivestext"));
    notice->setDarkenBg(true);
    notice->show();
    Settings::aSendEvent("getmorelives", "claim_free_lives_but_still_has", "", 0);
}

// Blocks the buttons while a platform screen takes over.
void LifeTimer::addLoadingSprite() {
    // Comes before the timer is set, because it resets the timer to -1. It also keeps a second
    // wheel from being left beside the first.
    removeLoadingSprite();
    spinnerTimer_ = kSpinnerSeconds;
    // The dialog's centre falls on its buttons: the wheel turns in the space between the text and the buttons, and
    // stays in the centre when there is none.
    PlomDialog* dialog = shop_->getDialog();
    if (!dialog) return;
    const auto [w, h] = dialog->getContentSize();
    const Size most{0.1f * w, 0.15f * h};
    // In a dialog 600 high the wheel may be 90. A room of 100 gives 85, which is used; a room of
    // 40 gives 34, below the limit of 45, so the wheel goes to the centre.
    const float side = std::min(most.height, kSpinnerShareOfRoom * spinnerRoom_.size.height);
    if (side < kSmallestSpinner * most.height) {
        spinner_ = addBusySpinner(dialog);
    } else {
        spinner_ = addSpinner(dialog, w / 2, spinnerRoom_.centre().y, most.width / w, side / h);
    }
}

void LifeTimer::removeLoadingSprite() {
    // There may be no wheel even with the timer running, as addLoadingSprite sets the timer before
    // it looks for a dialog.
    if (spinner_) spinner_->removeFromParent();
    spinner_.reset();
    spinnerTimer_ = -1;
}

}  // namespace aiora
