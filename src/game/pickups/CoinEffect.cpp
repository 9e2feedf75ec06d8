/*
 * Shows a short burst that fades by an action on its sprite while update() widens it, then reports
 * itself removed so that it can go back to its pool.
 */
#include "game/pickups/CoinEffect.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/PoolManager.h"
#include "game/round/GameEngine.h"

namespace aiora {
namespace {

constexpr int kBurstZ = 11;
constexpr float kSeconds = 0.5f;

}  // namespace

void CoinEffect::init(b2Vec2 position, float size) {
    removed_ = false;
    elapsed_ = 0;
    GameObject::init(2, position, {size, size}, b2_staticBody, "coin_sparkle.png", kBurstZ, {});
    sprite_->runAction(engine::act::fadeOut(kSeconds));
}

void CoinEffect::releaseObject() {
    engine_->getPoolManager()->coinEffects().releaseObject(this);
}

void CoinEffect::update(float dt) {
    // Tested before dt is added, so removal is reported one update after the limit is passed. The
    // half size goes from 0.5 to 3 over the half second.
    removed_ = elapsed_ > kSeconds;
    if (!removed_) elapsed_ += dt;
    halfSize_.x = halfSize_.y = 0.5f + 5 * elapsed_;
    GameObject::update(dt);
}

}  // namespace aiora
