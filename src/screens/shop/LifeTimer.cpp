/*
 * Builds the heart box and the envelope box in the shop's corner and keeps them in step with the
 * lives and the messages. The nodes are made first and filled afterwards, since the update methods
 * use them without a check. From then on updateLifeTimers compares the models with the values last
 * shown, and redraws just what differs. It also rebuilds the open lives dialog when its offers
 * change, and runs down the timer of the busy wheel.
 */
#include "screens/shop/LifeTimer.h"

#include <fmt/core.h>

#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "model/LivesHandler.h"
#include "screens/shop/ShopMenu.h"
#include "services/messages/MessageStore.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"

namespace aiora {

using namespace engine;

namespace {

// The heart box, in fractions of the shop's size.
constexpr float kBoxWidth = 0.2f;
constexpr float kBoxHeight = 0.11f;
// The messages' box, to the lives' box.
constexpr float kEnvelopeShare = 0.7f;

// The countdown is drawn at this share of the scale fitted for the label, while the text for full
// lives uses the whole of it.
constexpr float kCountdownScale = 0.8f;

constexpr int kBoxZ = 99;
constexpr int kHeartZ = 100;
constexpr int kLivesLabelZ = 101;
constexpr int kTimeLabelZ = 102;

PlomButton* addBox(Node* parent, Vec2 centre, Size size, IPlomButtonListener* listener, int id) {
    PlomButton* box = PlomButton::create("shopmenu/sydan_tausta.png", "", centre.x, centre.y, listener, id);
    PU::scaleNodeMaxSizeNoAspect(box, size.width, size.height);
    return parent->addChild(box, kBoxZ);
}

}  // namespace

std::unique_ptr<LifeTimer> LifeTimer::addLivesToParent(Node* parent, LivesHandler* lives,
                                                       IPlomButtonListener* boxListener, int heartId, int envelopeId,
                                                       ShopMenu* shop) {
    auto widget = std::make_unique<LifeTimer>(lives, shop);
    widget->addHeartBox(parent, boxListener, heartId);
    widget->addEnvelopeBox(parent, boxListener, envelopeId);
    widget->updateMessageLabel();
    widget->updateUI();
    return widget;
}

LifeTimer::LifeTimer(LivesHandler* lives, ShopMenu* shop)
    : shop_(shop), settings_(Settings::getSettingsSingleton()), lives_(lives), shownLives_(lives->getLivesRemaining()) {
    // Starting from the current lives and time keeps the first update from taking them for a
    // change and pulsing the heart.
    lives->getHeartTime(shownMinutes_, shownSeconds_);
}

// The container hangs so that its origin is the middle of the box; its children are laid out around that.
void LifeTimer::addHeartBox(Node* parent, IPlomButtonListener* listener, int id) {
    const auto [w, h] = parent->getContentSize();
    const float margin = 0.005f * w;
    heartBox_ = parent->addChild(PU::addNode(nullptr, kBoxWidth * w, h, kBoxWidth * w, kBoxHeight * h), kHeartZ);
    addBox(heartBox_, {}, heartBox_->getContentSize(), listener, id);

    heart_ = PU::addSprite(heartBox_, "shopmenu/heart2.png", 0, 0, 0.4f, 0.995f, 0.5f, 0.5f, kHeartZ);
    const auto [heartW, heartH] = PU::getSizeInPixels(heart_);
    // Placed after scaling, because its width is not known before. In a shop 1000 wide the box is
    // 200 and the margin 5, so a heart 80 wide goes to -100 + 40 + 5 = -55, with its left edge at
    // -95.
    heart_->setPositionX(-kBoxWidth * w / 2 + heartW / 2 + margin);
    // The resting scale, kept because a running pulse changes the node's own.
    heartScale_ = heart_->getScale();

    livesLabel_ = PU::addLabelCentered(heartBox_, std::to_string(shownLives_), heart_->getPositionX(), 0, 0.6f * heartW,
                                       0.8f * heartH, 0.5f, 0.5f, kLivesLabelZ);
    // On a squarish screen the countdown would otherwise run out of the box and into the number of messages.
    const float left = PU::getPosOfRightEdge(heart_) + margin;
    const float room = kBoxWidth * w / 2 - margin - left;
    // The width is divided by the countdown's scale, which is applied later. With 105 of room the
    // label is fitted to 131.25, and at 0.8 of that the countdown takes up 105 again.
    timeLabel_ = PU::addLabel(heartBox_, "00:00", left, 0, room / kCountdownScale, 0.9f * heartH, 0, 0.5f, kTimeLabelZ);
    timeScale_ = timeLabel_->getScale();
}

void LifeTimer::addEnvelopeBox(Node* parent, IPlomButtonListener* listener, int id) {
    const auto [w, h] = parent->getContentSize();
    const Size size{kEnvelopeShare * kBoxWidth * w, kBoxHeight * h};
    // Starts where the heart box ends. In a shop 1000 wide it is 140 wide with its centre at 270,
    // and ends at 340, which is the 0.34 that reachShare returns.
    const Vec2 centre{kBoxWidth * w + size.width / 2, h - size.height / 2};
    envelopeButton_ = addBox(parent, centre, size, listener, id);
    // Kept apart from the button, so that updateMessageLabel can clear the picture and the count
    // without removing the button.
    envelope_ = parent->addChild(PU::addNode(nullptr, centre.x, centre.y, size.width, size.height), kBoxZ);
}

float LifeTimer::reachShare() {
    return (1 + kEnvelopeShare) * kBoxWidth;
}

void LifeTimer::setVisible(bool visible) {
    for (Node* node : {heartBox_, envelopeButton_, envelope_}) node->setVisible(visible);
}

void LifeTimer::updateLifeTimers(float dt) {
    // The revision is compared and not the count, so a change that leaves the number of messages
    // the same is noticed too.
    if (shownMessagesRevision_ < settings_->getMsgStore()->getMessagesRevision()) updateMessageLabel();

    const PlomDialog* dialog = shop_->getDialog();
    // The shop's dialog slot is shared, so the listener tells whether the dialog in it is the one
    // for lives. The wheel goes first, as it belongs to the dialog about to be replaced.
    if (dialog && dialog->getPlomButtonListener() == this && currentOfferState() != builtOffers_) {
        removeLoadingSprite();
        createGetMoreLivesDialog(shop_);
    }

    updateLives();

    // Below zero means no wheel. At exactly zero the buttons work again, and the wheel goes on the
    // next step that takes the timer below it. While idle the removal runs on each step and
    // changes nothing.
    if (spinnerTimer_ >= 0) spinnerTimer_ -= dt;
    if (spinnerTimer_ < 0) removeLoadingSprite();
}

void LifeTimer::updateMessageLabel() {
    const MessageStore* store = settings_->getMsgStore();
    const std::size_t count = store->getMessages().size();
    shownMessagesRevision_ = store->getMessagesRevision();

    const auto [w, h] = envelope_->getContentSize();
    const float margin = 0.07f * h;
    const Size half{w / 2 - margin, h - 2 * margin};
    // Clearing the children also ends the old picture's blinking, so an emptied mailbox shows a
    // still, closed envelope.
    envelope_->removeAllChildren();
    const char* image = count > 0 ? "shopmenu/kirjekuori128.png" : "shopmenu/kirjekuori_kiinni_128.png";
    Sprite* picture = PU::addSpriteMaxSize(envelope_, image, w / 2 + half.width / 2, h / 2, half.width, half.height);
    PU::addLabelRight(envelope_, std::to_string(count), margin + half.width / 2, h / 2, half.width, half.height);

    if (count == 0) return;
    picture->runAction(act::repeatForever(
        act::sequence({act::delay(1), smooth(act::fadeTo(0.5f, 40)), smooth(act::fadeTo(0.5f, 255))})));
}

void LifeTimer::updateLives() {
    int minutes = 0;
    int seconds = 0;
    lives_->getHeartTime(minutes, seconds);
    // A negative time makes the lives handler do its check before anything is compared, so a life
    // gained there is noticed in this same step.
    if (minutes < 0 || seconds < 0) {
        lives_->updateDoTimeCheck();
        lives_->getHeartTime(minutes, seconds);
    }

    // Worked out before shownLives_ is overwritten, since the pulse is for a changed count and not
    // for each tick of the countdown.
    const bool livesChanged = lives_->getLivesRemaining() != shownLives_;
    if (!livesChanged && minutes == shownMinutes_ && seconds == shownSeconds_) return;
    shownLives_ = lives_->getLivesRemaining();
    shownMinutes_ = minutes;
    shownSeconds_ = seconds;
    updateUI();
    if (livesChanged) pulseHeart();
}

void LifeTimer::updateUI() {
    // Fitted anew, since "10" is twice as wide as the count that it follows.
    livesLabel_->setString(std::to_string(shownLives_));
    // Measured from the resting scale, or a number fitted in the middle of a pulse would stay too
    // large.
    const Size heart = heart_->getContentSize() * heartScale_;
    PU::scaleNodeMaxSize(livesLabel_, 0.6f * heart.width, 0.8f * heart.height);

    const bool full = lives_->hasMaxLives();
    timeLabel_->setString(full ? Localization::getStr("livesfull")
                               : fmt::format("{}:{:02}", shownMinutes_, shownSeconds_));
    timeLabel_->setScale(full ? timeScale_ : kCountdownScale * timeScale_);
}

// From the resting size, so that a pulse which cuts another short does not leave the heart swollen.
void LifeTimer::pulseHeart() {
    heart_->stopAllActions();
    // Both targets are absolute scales, so each beat ends at rest. Two beats of 0.3 seconds make
    // the pulse 0.6 seconds long.
    const ActionPtr beat =
        act::sequence({smooth(act::scaleTo(0.15f, 1.35f * heartScale_)), smooth(act::scaleTo(0.15f, heartScale_))});
    heart_->runAction(act::repeat(beat, 2));
}

}  // namespace aiora
