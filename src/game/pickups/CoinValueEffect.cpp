/*
 * Floats a "+value" label over a fixed point in the world. It uses neither the sprite setup nor
 * the update of GameObject, only its own label, which joins the scene in init() and leaves it when
 * its time is up. The reference keeps the label alive in between, so init() can run again.
 */
#include "game/pickups/CoinValueEffect.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kLabelZ = 15;
constexpr Color kGold{255, 223, 0};
constexpr float kFadeSeconds = 0.5f;
constexpr float kLifeSeconds = 1.5f;

}  // namespace

CoinValueEffect::CoinValueEffect(GameEngine* engine, int value)
    : GameObject(engine), value_(value), label_(BitmapLabel::create(fmt::format("+{}", value), PU::getDefaultFont())) {
    label_->setColor(kGold);
}

void CoinValueEffect::init(b2Vec2 position) {
    removed_ = false;
    elapsed_ = 0;
    position_ = position;
    engine_->addChildNode(label_, kLabelZ);
    label_->setPosition(camera().transform(position_));
    // Scale and opacity are set afresh because the last run left the label large and transparent.
    label_->setScale(camera().getScale() * 0.002f);
    label_->setOpacity(255);
    label_->runAction(act::fadeOut(kFadeSeconds));
    label_->runAction(act::scaleTo(kFadeSeconds, 2));
}

void CoinValueEffect::update(float dt) {
    if (elapsed_ > kLifeSeconds) {
        removed_ = true;
        label_->removeFromParent();
        return;
    }
    elapsed_ += dt;
    // The point is fixed in the world, so its place on screen must follow the camera.
    label_->setPosition(camera().transform(position_));
}

}  // namespace aiora
