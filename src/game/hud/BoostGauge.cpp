/*
 * Lays a bright radial timer exactly over a dimmed still picture and sets how much of it is drawn.
 * Both start hidden, and show() turns them on or off together according to the time left.
 */
#include "game/hud/BoostGauge.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace aiora {
namespace {

// In interface units.
constexpr float kWidth = 0.37f * 256 * 0.8f;
constexpr float kCentreY = 80;

}  // namespace

BoostGauge::BoostGauge(const HudLayout& layout, std::string_view dullPicture, std::string_view brightPicture,
                       float across)
    : picture_(layout.addSprite(dullPicture, {across * layout.window.width, kCentreY * layout.unit}, kBoostGaugeZ)),
      gauge_(layout.scene->addChild(engine::ProgressTimer::create(brightPicture), kBoostGaugeZ)) {
    scaleToWidth(picture_, kWidth * layout.unit);
    picture_->setOpacity(160);
    // The gauge copies the scale and place of the dull picture, so these must be final by now.
    gauge_->setScale(picture_->getScale());
    gauge_->setPosition(picture_->getPosition());
    hide();
}

void BoostGauge::show(float secondsLeft, float secondsInAll) {
    setVisible(secondsLeft > 0);
    // With 3 of 12 seconds left the gauge stands at 25 percent. An ended boost skips the division,
    // so its total may then be zero.
    if (secondsLeft > 0) gauge_->setPercentage(secondsLeft / secondsInAll * 100);
}

void BoostGauge::setVisible(bool visible) {
    picture_->setVisible(visible);
    gauge_->setVisible(visible);
}

}  // namespace aiora
