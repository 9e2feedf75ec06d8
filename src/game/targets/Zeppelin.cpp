/*
 * Flies a balloon whose lift depends on how upright it has stayed, and handles its crash. update()
 * applies the lift on each call, while contactEvent() marks the crash, after which the lift is at
 * most half the weight and the balloon sinks. init() clears the crash state, so it must run before
 * an object is used again.
 */
#include "game/targets/Zeppelin.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "game/PoolManager.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "ui/Audio.h"

namespace aiora {
namespace {

constexpr int kPriority = 40;
constexpr int kBalloonZ = 0;
constexpr float ZEPPELIN_SPRITE_WIDTH_DIVISOR = 256;
constexpr float ZEPPELIN_SPRITE_HEIGHT_DIVISOR = 512;
constexpr std::array kSizes{engine::Size(22, 40), engine::Size(24, 46), engine::Size(25, 48)};

}  // namespace

Zeppelin::Zeppelin(GameEngine* engine) : TargetObject(engine, kPriority) {
    // The size is drawn at construction and init() leaves it alone, so a reused balloon keeps its
    // size.
    const auto [width, height] = kSizes[RandomEngine::randomIntS(0, 2)];
    halfSize_ = {width, height};
    screenMargin_ = 0.5f * halfSize_;
    initFromSheet("kuumailmapallo3", {width / ZEPPELIN_SPRITE_WIDTH_DIVISOR, height / ZEPPELIN_SPRITE_HEIGHT_DIVISOR});
    body_->SetType(b2_dynamicBody);
    setMaterial(1, 3);
}

void Zeppelin::init(b2Vec2 position) {
    lift_ = 1;
    crashed_ = false;
    crashFrames_ = 0;
    place(position, kBalloonZ);
    body_->SetLinearVelocity({-2, 0});
    calculateCameraSizeForRemove(3);
}

void Zeppelin::releaseObject() {
    engine_->getPoolManager()->zeppelins().releaseObject(this);
}

void Zeppelin::update(float /*dt*/) {
    followBodyIfVisible();
    if (crashed_) splashWhileSinking();

    const float upright = 1 - std::abs(body_->GetAngle() / (b2_pi / 2));
    // At a tilt of 45 degrees upright is 0.5, and the minimum keeps the lift there even after it
    // swings straight. After a crash the value may fall below zero past 90 degrees, which adds to
    // the pull of gravity.
    lift_ = std::min(lift_, crashed_ ? upright * 0.5f : std::max(upright, 0.0f));
    body_->ApplyForceToCenter(-lift_ * body_->GetMass() * engine_->getWorld()->GetGravity(), true);
}

void Zeppelin::splashWhileSinking() {
    ++crashFrames_;
    // Comparing for equality makes each splash happen once per crash, as the counter passes it.
    if (crashFrames_ == 10) engine_->doSplashEffect(getPosition() + b2Vec2(-2.5f, 0), 6.5f, 6.5f);
    if (crashFrames_ == 20) engine_->doSplashEffect(getPosition() + b2Vec2(3.5f, 0), 5, 5);
}

bool Zeppelin::isRemoved() {
    return isOutsideScreenX_FromLeft() || isOutsideScreenY_FromDown();
}

bool Zeppelin::isOutsideScreenY_FromDown() const {
    return getPosition().y < -5;
}

void Zeppelin::contactEvent(b2Fixture* other) {
    if (const GameObject* object = of(other); object && object->getObjectType() != OBJTYPE_GROUND) {
        engine::log::debug("ZEPPELIN HIT OBJECTYPE: {}", static_cast<int>(object->getObjectType()));
    }
    // Further hits change nothing until init(), so the sound, the splash and the report to the
    // engine come once per crash.
    if (crashed_) return;

    crashed_ = true;
    // The filters change when the world is unlocked; until then preSolveContact() keeps the wreck
    // from pushing anything.
    engine_->whenWorldUnlocked([this] { setCollisionFilters(CAT_NONE, CAT_NONE); });
    body_->SetLinearVelocity({getVelocity().x, getVelocity().y * 0.1f});
    engine_->doSplashEffect(getPosition(), 8, 8);
    engine_->getAudio()->playSound(SOUND_KIVI_VETEEN4);
    engine_->airballoonCrashed();
}

void Zeppelin::preSolveContact(b2Contact* contact) {
    // Box2D enables a contact anew in each step, so this has to be repeated for as long as the
    // contact lasts.
    if (crashed_) contact->SetEnabled(false);
}

}  // namespace aiora
