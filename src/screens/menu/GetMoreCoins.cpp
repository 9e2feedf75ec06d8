/*
 * Offers free coins on a carousel and hands the chosen offer to the ad or reward-wall service. The
 * constructor fixes the list of offers, and the slides follow its order, so a selected index leads
 * back to its offer. show() disables the parent and starts the clock that ends the busy state. A
 * video starts directly, while the reward wall first opens a dialog whose buttons report to this
 * same panel.
 */
#include "screens/menu/GetMoreCoins.h"

#include <array>
#include <utility>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Buttons.h"
#include "screens/common/Spinner.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/rewards/AbstractTapJoyInterface.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomDialog.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

namespace {

// The wall buttons take consecutive ids from kFirstWallButton upwards, here 1 to 3, so a further
// id must not fall into that range.
enum ButtonId { kCloseButton = 0, kFirstWallButton = 1 };

constexpr int kCloseButtonZ = 4;
// Long enough for the service to cover the screen, so that an impatient second tap starts nothing twice.
constexpr float kBusySeconds = 2;
// By button id, from kFirstWallButton.
constexpr std::array kWallOffers{BILLING_REWARD_WALL_1, BILLING_REWARD_WALL_2, BILLING_REWARD_WALL_3};

bool isWallButton(int id) {
    return id >= kFirstWallButton && id < kFirstWallButton + std::ssize(kWallOffers);
}

Node* createOfferSlide(BillingEnum offer) {
    Sprite* slide = Sprite::create(getBillingTexture(offer));
    slide->setTag(offer);
    const Size size = slide->getContentSize();
    PU::addLabelCentered(slide, getBillingTitle(offer), size.width / 2, 0.85f * size.height, 0.9f * size.width,
                         0.2f * size.height)
        ->setColor(kRewardTitleColor);

    const auto addLine = [&](const std::string& text, float x, float y) {
        return PU::addLabelCentered(slide, text, x * size.width, y * size.height, 0.9f * size.width, 0.1f * size.height,
                                    0.5f, 0);
    };
    // The wall's slide names no amount, because that depends on the offer picked later in the
    // dialog.
    if (offer == BILLING_REWARD_WALL_1) {
        const Node* text = addLine(Localization::getStr("free"), 0.54f, 0.1f);
        // The logo's right edge meets the left edge of the text, which stands slightly right of
        // the middle at 0.54 to make room for it.
        PU::addSpriteMaxSize(slide, "coins/getjar.png", PU::getPosOfLeftEdge(text), PU::getCenterY(text), size.width,
                             0.8f * PU::getH(text), 1, 0.5f, 1);
    } else {
        addLine(getBillingAmountStrWithCoins(offer), 0.5f, 0.1f);
        addLine(Localization::getStr("free"), 0.5f, 0);
    }
    return slide;
}

Node* createWallButtonFace(BillingEnum offer, float dialogWidth, float rowHeight) {
    Node* face = PU::addNode(nullptr, 0, 0, 0.8f * dialogWidth, 0.9f * rowHeight);
    const auto [w, h] = face->getContentSize();
    PU::addCappedXBg(face, "buttons/buttonbg.png", 90, w / 2, h / 2, w, h);
    PU::addLabel(face, getBillingAmountStrWithCoins(offer), w / 2, h / 2, 0.72f * dialogWidth, 0.74f * rowHeight, 0.5f,
                 0.5f, 1);
    return face;
}

}  // namespace

GetMoreCoins* GetMoreCoins::create(IDialogParent* parent, Settings* settings, bool withExplanation, Vec2 sizeRatio) {
    return parent->addChild(make<GetMoreCoins>(parent, settings, withExplanation, sizeRatio));
}

GetMoreCoins::GetMoreCoins(IDialogParent* parent, Settings* settings, bool withExplanation, Vec2 sizeRatio)
    : host_(parent), settings_(settings), offers_{BILLING_REWARD_WALL_1} {
    AbstractAdInterface* ads = settings->getAdInterface();
    // Readiness is asked once: a video that becomes available later does not appear until a new
    // panel is made. Without an ad interface the wall is the only offer.
    if (ads && ads->isVungleAdAvailable()) offers_.push_back(BILLING_VIDEO_COINS_MENU);

    placePanel(this, parent, sizeRatio);
    const auto [w, h] = getContentSize();
    addBackdrop(this, "selpanelbg.png", 180);
    // The explanation may be 0.2 of the height against 0.15 for the plain title, so the menu gives
    // up some of its own.
    addOfferMenu((withExplanation ? 0.65f : 0.68f) * h);
    addBackdrop(this, "selpanel.png");
    addTitle(withExplanation);
    addImageButton(this, "buttons/button_close.png", {0.93f * w, 0.12f * h}, {0.19f, 0.19f}, this, kCloseButton,
                   kCloseButtonZ);
}

void GetMoreCoins::addOfferMenu(float height) {
    const auto [w, h] = getContentSize();
    offerMenu_ = addChild(SlideMenu::create(0.09f * w, 0.08f * h, 0.84f * w, height, this, 0));
    // Slides must be added in the order of offers_, because slideMenuItemSelected() uses the
    // slide's index to look up the offer.
    for (BillingEnum offer : offers_) offerMenu_->addChild(createOfferSlide(offer));
    offerMenu_->setDarkenUnselected(true);
    offerMenu_->activate(false, 5, 0.9f, 0.9f, false);
}

void GetMoreCoins::addTitle(bool withExplanation) {
    const auto [w, h] = getContentSize();
    if (withExplanation) {
        PU::addLabelCentered(this, Localization::getStr("getmorecoinsexplanation"), w / 2, 0.92f * h, 0.8f * w,
                             0.2f * h, 0.5f, 1);
    } else {
        PU::addLabelCentered(this, Localization::getStr("getmorecoins"), w / 2, 0.88f * h, 0.9f * w, 0.15f * h, 0.5f,
                             1);
    }
}

void GetMoreCoins::show() {
    host_->disable();
    Settings::aSendView("get_more_coins");
    // Until this point the close button does not react, as pressable_ starts out false.
    pressable_ = true;
    scheduleUpdate();
}

void GetMoreCoins::close() {
    host_->enable();
    removeFromParent();
}

bool GetMoreCoins::handlesBackButtonItself() {
    if (!rewardWallDialog_) return false;
    rewardWallDialog_->closeThisOrChildDialog();
    return true;
}

void GetMoreCoins::updateFromPause(float dt) {
    update(dt);
    // The carousel has a per-frame update of its own, which needs passing on here as well.
    offerMenu_->update(dt);
}

void GetMoreCoins::update(float dt) {
    elapsed_ += dt;
    // Clearing spinner_ is what ends the busy state, so pointer and child go together. An offer
    // chosen at 10 seconds on this clock frees the panel in the first frame after 12.
    if (isBusy() && elapsed_ > busySince_ + kBusySeconds) removeChild(std::exchange(spinner_, nullptr));
}

void GetMoreCoins::disable() {
    offerMenu_->disable();
    pressable_ = false;
}

void GetMoreCoins::enable() {
    // Forgetting the dialog lets showGetJarDialog() open a new one and gives the back key to the
    // parent again.
    rewardWallDialog_ = nullptr;
    offerMenu_->enable();
    pressable_ = true;
}

bool GetMoreCoins::plomButtonPressable(int id) {
    // Wall buttons live in the dialog but ask this panel. They must work while the panel is
    // disabled beneath it, and while the spinner started by opening the dialog still turns.
    return isWallButton(id) || (pressable_ && !isBusy());
}

void GetMoreCoins::plomButtonPressed(int id) {
    if (id == kCloseButton) return close();
    AbstractTapJoyInterface* wall = settings_->getTapJoyInterface();
    // The ids map onto kWallOffers by position: id 2 gives index 1, BILLING_REWARD_WALL_2. With no
    // wall service the press does nothing.
    if (wall && isWallButton(id)) wall->showOfferWall(getBillingProductId(kWallOffers[id - kFirstWallButton]));
}

void GetMoreCoins::slideMenuItemSelected(int /*menuId*/, int index) {
    if (isBusy()) return;
    busySince_ = elapsed_;
    // The spinner goes up before the offers part ways, so either choice blocks further selections
    // until update() removes it.
    spinner_ = addBusySpinner(this);
    if (offers_[index] == BILLING_REWARD_WALL_1) return showGetJarDialog();
    Settings::aSendView("vungle_play_ad_from_gmc");
    // This is reached only for the video slide, which the constructor adds only after finding an
    // ad interface.
    settings_->getAdInterface()->playVungleAdWithType(VUNGLE::VUNGLE_MENU_COINS);
}

void GetMoreCoins::showGetJarDialog() {
    if (rewardWallDialog_) return;
    rewardWallDialog_ = PlomDialog::create(this, this, {0.7f, 0.8f});
    rewardWallDialog_->setTitle(Localization::getStr("getjargold"));
    rewardWallDialog_->addClosebutton(PlomDialog::kCloseByItself);
    rewardWallDialog_->setDarkenBg(true);
    rewardWallDialog_->show();

    const auto [w, h] = rewardWallDialog_->getContentSize();
    const float margin = 0.18f * h;
    // The rows share what the two margins leave. At a height of 1000 the margins are 180 each and
    // a row is about 213, which puts the centres near 713, 500 and 287.
    const float rowHeight = (h - 2 * margin) / kWallOffers.size();
    float y = h - margin - rowHeight / 2;
    int id = kFirstWallButton;
    for (BillingEnum offer : kWallOffers) {
        // The id advances in step with kWallOffers, which plomButtonPressed() relies on to find
        // the offer.
        addNodeButton(rewardWallDialog_, createWallButtonFace(offer, w, rowHeight), {w / 2, y}, this, id++);
        y -= rowHeight;
    }
}

}  // namespace aiora
