/*
 * Puts up a reward notice over its parent and lets one short tap dismiss it. create() builds and
 * adds the notice, while show() is a separate call that disables the parent until close() enables
 * it again. Both per-frame entries go through advance(), whose clock elapsed_ decides which
 * touches count.
 */
#include "screens/menu/BuyComplete.h"

#include <utility>

#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "screens/common/Backdrop.h"
#include "ui/Audio.h"
#include "ui/IDialogParent.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

enum ZOrder { kTitleZ = 4, kHeaderZ = 5, kNoticeZ = 20000 };

constexpr float kUntappableSeconds = 1;
constexpr float kMaxTapSeconds = 0.4f;

bool isVideoReward(BillingEnum item) {
    return item == BILLING_VIDEO_COINS_MENU || item == BILLING_VIDEO_COINS_GAMEOVER || item == BILLING_VIDEO_LIFE;
}

}  // namespace

BuyComplete* BuyComplete::create(IDialogParent* parent, BillingEnum item, bool /*ok*/) {
    Settings::aSendView("purchase_complete_" + getBillingProductId(item));
    return parent->addChild(make<BuyComplete>(parent, item), kNoticeZ);
}

BuyComplete::BuyComplete(IDialogParent* parent, BillingEnum item) : host_(parent), item_(item) {
    placePanel(this, parent, {1, 1});
    addDimmer(this);
    addReward();

    const auto [w, h] = getContentSize();
    tapLabel_ = PU::addLabel(this, Localization::getStr("taptocontinue"), 0.995f * w, 0.012f * h, 0.6f * w, 0.1f * h, 1,
                             0, kHeaderZ);
    tapLabel_->setVisible(false);
    scheduleUpdate();
    setTouchMode(TouchMode::OneByOne);
}

void BuyComplete::addReward() {
    const auto [w, h] = getContentSize();
    const std::string& header = Localization::getStr(isVideoReward(item_) ? "great" : "purchasecomplete");
    PU::addLabelCentered(this, header, w / 2, 0.8f * h, 0.8f * w, 0.19f * h, 0.5f, 0.5f, kHeaderZ);
    PU::addLabelCentered(this, getBillingTitle(item_), w / 2, 0.2f * h, 0.6f * w, 0.18f * h, 0.5f, 0.5f, kTitleZ)
        ->setColor(kRewardTitleColor);

    const Sprite* picture = PU::addSprite(this, getBillingTexture(item_), w / 2, h / 2, 0.7f, 0.75f);
    // A life comes without coins.
    if (getBillingAmount(item_) == 0) return;
    PU::addLabelCentered(this, getBillingAmountStrWithCoins(item_), w / 2, 0.8f * h, PU::getW(picture),
                         0.2f * PU::getH(picture), 0.5f, 1.3f);
}

void BuyComplete::show() {
    host_->disable();
}

void BuyComplete::close() {
    // The host is enabled while host_ can still be read; removing the notice may destroy it, so
    // that comes last.
    host_->enable();
    removeFromParent();
}

void BuyComplete::advance(float dt) {
    // Counts calls, not seconds: starting from 5, the fifth call plays the sound. At 0 the first
    // test fails, so it plays once.
    if (soundCountdown_ > 0 && --soundCountdown_ == 0) Audio::getAudio()->playSound(SOUND_OSTO2_A);
    elapsed_ += dt;
}

void BuyComplete::update(float dt) {
    advance(dt);
    // The label's visibility doubles as the mark that the pulse has begun; without that test a new
    // endless action would start every frame.
    if (elapsed_ <= kUntappableSeconds || tapLabel_->isVisible()) return;
    tapLabel_->setVisible(true);
    tapLabel_->setOpacity(0);
    tapLabel_->runAction(
        act::repeatForever(act::sequence({smooth(act::fadeTo(1.5f, 255)), smooth(act::fadeTo(1.5f, 70))})));
}

void BuyComplete::updateFromVisit(float dt) {
    advance(dt);
    // No action runs in a pause, so the label cannot fade in.
    tapLabel_->setVisible(true);
}

bool BuyComplete::onTouchBegan(const Touch& /*touch*/) {
    // A touch refused here leaves touchStart_ empty, so its end cannot close the notice.
    if (!isVisible() || elapsed_ <= kUntappableSeconds) return false;
    touchStart_ = elapsed_;
    return true;
}

void BuyComplete::onTouchEnded(const Touch& /*touch*/) {
    // Taking the start out of touchStart_ keeps it from serving a later touch. A touch from 3.0 to
    // 3.3 lasts 0.3 seconds and closes the notice; one held until 3.5 does not.
    const std::optional<float> start = std::exchange(touchStart_, std::nullopt);
    if (isVisible() && start && elapsed_ - *start < kMaxTapSeconds) close();
}

}  // namespace aiora
