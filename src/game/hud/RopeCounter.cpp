/*
 * Shows the rope count beside an icon and reacts to the counts that matter. show() only writes the
 * figure, while announce() starts the alarms, the messages and the offer, and endAlarm() undoes
 * them. Alarm and notices are repeating or timed actions on the labels, so each change of state
 * stops the old action before it sets a scale or an opacity. Whether the offer stands is kept in
 * the visibility of buyMore_ alone.
 */
#include "game/hud/RopeCounter.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "game/hud/HudMotion.h"
#include "ui/Localization.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

namespace {

constexpr Color kOrange{255, 165, 0};
constexpr Color kRed{235, 20, 20};
constexpr float kCounterSize = 0.35f;
constexpr float kOutOfRopesSize = 0.85f;

// The old beat has to stop first, or two of them would fight over the scale.
void beatForever(Node* node, float scale, float swell, float seconds) {
    node->stopAllActions();
    node->setScale(scale);
    node->runAction(act::repeatForever(heartbeat(scale, swell, seconds)));
}

}  // namespace

RopeCounter::RopeCounter(const HudLayout& layout)
    : layout_(layout), icon_(layout.addSprite("rope_ingame.png", Vec2(90, 1) * layout.unit, kRopeCounterZ)) {
    icon_->setAnchorPoint({0, 0});
    icon_->setRotation(-33);
    icon_->setScale(0.35f * layout.unit);
    // The counter's place is worked out from the icon's drawn size, so the icon is scaled
    // beforehand.
    const Vec2 besideIcon = icon_->getPosition() + Vec2(0.6f * PU::getW(icon_), 0.9f * PU::getH(icon_));
    counter_ = layout.addNumber(kCounterSize, {0, 0.5f}, besideIcon, kRopeCounterZ);

    const Vec2 middle = layout.at(0.5f, 0.5f) + Vec2(0, 100 * layout.unit);
    outOfRopes_ = layout.addText(Localization::getStr("outofropeslabel"), kOutOfRopesSize, middle, kMessageZ);
    buyMore_ = layout.addText(Localization::getStr("outofropesbuymore"), 0.3f, middle, kMessageZ);
    // The second line hangs below the first by half of both heights, with a small gap from the
    // 0.52.
    buyMore_->setPositionY(middle.y - 0.5f * PU::getH(outOfRopes_) - 0.52f * PU::getH(buyMore_));
    ropeLost_ = layout.addText("", 1, middle, kRopeCounterZ);
    for (BitmapLabel* message : {outOfRopes_, buyMore_, ropeLost_}) message->setColor(kOrange);
    showOffer(false);
}

void RopeCounter::show(int ropes) {
    counter_->setString(fmt::format("x {:03}", ropes));
}

// The alarms start at exactly 3 and 1. At 2 nothing new starts, so an orange alarm begun at 3
// beats on; a count that jumped from 4 to 2 would start none.
void RopeCounter::announce(int ropes, float cameraScale, bool canBuyMore) {
    const float swell = 0.003f * cameraScale;
    if (ropes == 3) startAlarm(kOrange, swell, 0.3f);
    if (ropes == 1) startAlarm(kRed, swell, 0.15f);
    if (ropes == 0) showOutOfRopes(swell, canBuyMore);
    if (ropes > 0) showRopeLost(ropes, cameraScale);
}

void RopeCounter::startAlarm(Color color, float swell, float beatSeconds) {
    counter_->setColor(color);
    // During an alarm the counter is a quarter larger than at rest, and beats around that size.
    beatForever(counter_, 1.25f * kCounterSize * layout_.fontScale(), swell, beatSeconds);
}

void RopeCounter::endAlarm() {
    showOffer(false);
    counter_->stopAllActions();
    counter_->setColor(kWhite);
    counter_->setScale(kCounterSize * layout_.fontScale());
}

// The lost-rope notice shares the middle of the screen with this message, so it is cut off first.
// The counter stops beating and returns to its normal size, but keeps its alarm colour until
// endAlarm().
void RopeCounter::showOutOfRopes(float swell, bool canBuyMore) {
    ropeLost_->stopAllActions();
    ropeLost_->setOpacity(0);
    counter_->stopAllActions();
    counter_->setScale(kCounterSize * layout_.fontScale());
    outOfRopes_->setVisible(true);
    buyMore_->setVisible(canBuyMore);
    beatForever(outOfRopes_, kOutOfRopesSize * layout_.fontScale(), swell, 0.25f);
}

void RopeCounter::showRopeLost(int ropes, float cameraScale) {
    const std::string text = Localization::getStrReplace("ropelost", "%d", std::to_string(ropes));
    // A long translation is drawn smaller, so that it fits the screen.
    const float brevity = (24 - static_cast<float>(text.size())) / 1000;
    // A text of 14 bytes has a brevity of 0.01, so at a camera scale and font factor of 1 it grows
    // from 0.027 to 0.0415. At 34 bytes the brevity is -0.01, and it grows from 0.017 to 0.0265.
    // The length counts bytes, so in UTF-8 accented or non-Latin letters weigh more than one.
    const float scale = cameraScale * (0.5f * brevity + 0.022f) * layout_.fontFactor;
    const float grown = scale + cameraScale * (0.25f * brevity + 0.012f);
    ropeLost_->setString(text);
    ropeLost_->setScale(scale);
    // Growing and fading take the same 2 seconds, and a new loss restarts both.
    flash(ropeLost_, act::together({act::scaleTo(2, grown), act::fadeTo(2, 0)}));
}

void RopeCounter::showOffer(bool visible) {
    outOfRopes_->setVisible(visible);
    buyMore_->setVisible(visible);
}

bool RopeCounter::isOfferShowing() const {
    return buyMore_->isVisible();
}

void RopeCounter::showArrow() {
    // Removing an earlier arrow first keeps a repeated call from leaving two on the scene.
    hideArrow();
    arrow_ = layout_.addSprite("tutorial_arrow.png", counter_->getPosition() + layout_.at(0.21f, 0.01f), kRopeCounterZ);
    // After the half turn the anchored right end points left at the counter, and the negative
    // nudge pokes that way.
    arrow_->setAnchorPoint({1, 0.5f});
    arrow_->setRotation(180);
    arrow_->setScale(0.35f * layout_.unit);
    arrow_->runAction(nudgeForever(-0.1f * layout_.window.width));
}

void RopeCounter::hideArrow() {
    layout_.scene->removeChild(arrow_);
    arrow_ = nullptr;
}

// The offer fades and does not hide, because its visibility says whether it stands.
void RopeCounter::setWithdrawn(bool withdrawn) {
    icon_->setVisible(!withdrawn);
    counter_->setVisible(!withdrawn);
    // Full opacity can be restored without asking whether the offer stands, since an invisible
    // label stays unseen anyway.
    outOfRopes_->setOpacity(withdrawn ? 0 : 255);
    buyMore_->setOpacity(withdrawn ? 0 : 255);
}

}  // namespace aiora
