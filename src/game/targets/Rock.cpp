/*
 * Throws a boulder at a speed worked out from the player's height and velocity, and retires it
 * after its fall. init builds the body, launches it and plays a sound; contactEvent and isRemoved
 * then decide when the flight is over, and releaseObject returns the rock to the pool.
 */
#include "game/targets/Rock.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "game/PoolManager.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "game/targets/TargetSheet.h"
#include "ui/Audio.h"

namespace aiora {
namespace {

constexpr int kPriority = 50;
constexpr int kRockZ = 0;
constexpr Material kRockMaterial{.density = 0.6f, .friction = 0.7f, .restitution = 0.3f};
constexpr engine::Rect kPicture{188, 802, 112, 164};
constexpr float kHighestThrow = 90;

}  // namespace

Rock::Rock(GameEngine* engine) : TargetObject(engine, kPriority) {
    cullByExtents_ = true;
}

void Rock::init(b2Vec2 position) {
    // Cleared because a reused rock still carries the flag from its last landing.
    landed_ = false;
    // Rocks shrink as the player gets further.
    const float radius = 2 + 0.5f * std::exp(-engine_->getPlayer()->getPosition().x / 10000);
    // The radius is 2.5 at the start and nears 2 far out. throwUp needs the body, so it must come
    // after this call.
    initWithRect(position, {radius, radius}, b2_dynamicBody, kTargetSheetImage, kPicture, kRockZ, kRockMaterial);
    throwUp();
    playSplashSound();
}

std::unique_ptr<b2Shape> Rock::createShape() const {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = halfSize_.x;
    return circle;
}

void Rock::throwUp() {
    const Player& player = *engine_->getPlayer();
    RandomEngine& random = *engine_->getRandomEngine();
    const float height =
        std::clamp(random.randomFloat(1.33f, 1.65f) * (player.getPosition().y + 12), 0.0f, kHighestThrow);
    const float pace = (player.getVelocity().x + 2) * random.randomFloat(0.75f, 1.25f);
    // Rising by h takes a speed of sqrt(2gh), here with g as 10: a height of 45 gives 30. The
    // lower clamp keeps the root real for a player below -12.
    body_->SetLinearVelocity({pace, std::sqrt(20 * height)});
    body_->SetAngularVelocity(random.randomFloat(-2, 2));
    body_->SetTransform(getPosition(), random.randomFloat(0, 2 * b2_pi));
}

void Rock::playSplashSound() {
    const float remoteness = (camera().getCameraLocation().y + 10) / 50;
    const float volume = std::min(0.9f, 1 - remoteness);
    // Volume falls as the camera rises: 0.6 at a height of 10, 0 at 40, and no sound above that.
    if (volume < 0) return;
    const int sound = RandomEngine::randomIntS(SOUND_KIVI_VETEEN1, SOUND_KIVI_VETEEN4);
    engine_->getAudio()->playSound(static_cast<SoundEnum>(sound), volume);
}

void Rock::releaseObject() {
    engine_->getPoolManager()->rocks().releaseObject(this);
}

bool Rock::isRemoved() {
    return landed_ || getPosition().y < -1;
}

void Rock::contactEvent(b2Fixture* other) {
    const GameObject* object = of(other);
    // landed_ limits a rock to one splash, even if it touches the ground again before it is
    // removed.
    if (landed_ || !object || object->getObjectType() != OBJTYPE_GROUND) return;
    playPuff();
    landed_ = true;
}

void Rock::playPuff() {
    engine_->doSplashEffect(getPosition(), 3, 0.1f * getVelocity().Length());
}

void Rock::attachedRope(b2Vec2 /*point*/) {
    sprite_->stopAllActions();
}

}  // namespace aiora
