/*
 * Flies a meteor from launch to burn-out and works out what its blast throws. initObject() starts
 * it in Flying, and update() calls fly() until a low height, a nearby static block or a contact
 * turns the state to Hit. The next update() sets off the fireball and the impulses, then Exploding
 * waits for the trail to burn out before Finished lets the object be removed. releaseObject()
 * hands it back to the manager, so one object serves many flights and initObject() has to reset
 * what a flight changes.
 */
#include "game/targets/Meteor.h"

#include <box2d/b2_contact.h>

#include <algorithm>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/Vectors.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/round/RandomEngine.h"
#include "game/targets/MeteorExplosion.h"
#include "game/targets/MeteorManager.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

namespace {

constexpr float METEOR_SPRITE_WIDTH_DIVISOR = 24.5f;
constexpr float METEOR_SPRITE_HEIGHT_DIVISOR = 25;
constexpr int kFireZ = -1;
constexpr int kMeteorZ = -2;
constexpr int kSmokeZ = -3;
constexpr float kBurnOutSeconds = 4;

float sideOf(MeteorScale scale) {
    // Grows evenly from 1.1 for METEOR_TINY to 1.1 + 0.22 * 4 = 1.98 for METEOR_GIANT.
    return 1.1f + 0.22f * static_cast<float>(scale);
}

MeteorTrail::Look trailLook(float cameraScale, float side) {
    // Each particle count equals rate times life, 40 * 0.25 = 10 for fire and 40 * 0.75 = 30 for
    // smoke, just enough for a steady stream. The gravity is drawn at random once, when the meteor
    // is made, and stays for all its flights.
    return {.fire = {10, 40, 0.25f, 0.25f * cameraScale * side, cameraScale * 0.025f},
            .smoke = {30, 40, 0.75f, 0.75f * cameraScale * side, cameraScale * 0.0225f * 1.75f},
            .fireRotation = 3,
            .smokeLifeVariance = 0.25f,
            .smokeSpeed = 20,
            .smokeGravity = Vec2{RandomEngine::randomFloatS(-1, 0), RandomEngine::randomFloatS(0, 1)}};
}

}  // namespace

Meteor::Meteor(GameEngine* engine, MeteorScale scale, MeteorManager* manager)
    : Zelk4Object(engine), manager_(manager), scale_(scale), trail_(trailLook(camera().getScale(), sideOf(scale))) {
    const float side = sideOf(scale);
    halfSize_ = {side / 2, side / 2};
    initFromSheet("CHEESE", {side / METEOR_SPRITE_WIDTH_DIVISOR, side / METEOR_SPRITE_HEIGHT_DIVISOR});
    // A kinematic body keeps the velocity it is given: neither gravity nor a hit alters it, hence
    // the straight fall.
    body_->SetType(b2_kinematicBody);
    body_->SetBullet(true);
}

void Meteor::initObject(b2Vec2 position, b2Vec2 velocity, bool playSound) {
    place(position, kMeteorZ);
    body_->SetLinearVelocity(velocity);
    engine_->addObject(this);

    const float reach = camera().getZoom() < 0.8f ? 1.3f : 1;
    trail_.start(engine_->getGameScene()->getWorldLayer(), kFireZ, kSmokeZ);
    // Points against the flight: at reach 1 a velocity of (42, -45) gives a drift of about (-1080,
    // 1157).
    trail_.setSmokeDrift(Vec2(velocity.x, velocity.y) * (-45 * reach / 1.75f));

    state_ = State::Flying;
    // Holds back the approach sound while update(0) puts the sprite and trail in place; cleared
    // below so that later updates may play it.
    hitSoundPlayed_ = true;
    update(0);
    if (playSound) manager_->playDistantSound(1);
    hitSoundPlayed_ = false;
}

void Meteor::releaseObject() {
    trail_.remove();
    release();
    manager_->releaseMeteor(this);
}

void Meteor::update(float dt) {
    switch (state_) {
        case State::Flying: fly(); break;
        // The blast waits for update() because preSolveContact() runs inside the physics step,
        // where Box2D keeps the world locked.
        case State::Hit:
            explodeAt(trail_.getPosition());
            state_ = State::Exploding;
            timer_ = kBurnOutSeconds;
            sprite_->removeFromParent();
            trail_.setSmokeDrift({});
            trail_.stop();
            break;
        case State::Exploding:
            timer_ -= dt;
            if (timer_ <= 0) state_ = State::Finished;
            break;
        case State::Finished: break;
    }
}

void Meteor::fly() {
    setPos();
    sprite_->setRotation(-toDegrees(body_->GetAngle()) - 90);
    trail_.moveTo(getParticleSystemPos());
    playApproachSoundIfNear();
    if (getPosition().y < 1 || shouldCollideWithStaticBody()) state_ = State::Hit;
}

Vec2 Meteor::getParticleSystemPos() const {
    return sprite_->getPosition() - engine_->getGameScene()->getWorldLayer()->getPosition();
}

void Meteor::playApproachSoundIfNear() {
    const b2Vec2 player = engine_->getPlayer()->getPosition();
    // Sounds once a flight, when the meteor is less than 40 above the player and less than 40
    // behind, and the player is below 70.
    if (hitSoundPlayed_ || getPosition().y - player.y >= 40 || player.x - getPosition().x >= 40 || player.y >= 70) {
        return;
    }
    static int turn = 0;
    turn = (turn + 1) % 3;
    const float volume = scale_ == METEOR_SMALL || scale_ == METEOR_BIG ? 0.8f : 1;
    const float pitch = 0.95f + static_cast<float>(RandomEngine::randomIntS(0, 99)) / 100 * 0.1f;
    engine_->getAudio()->playSound(static_cast<SoundEnum>(SOUND_METEORIITTI_OSUU_01 + turn), volume, pitch);
    hitSoundPlayed_ = true;
}

// The world reports no contact between a kinematic body and a static one.
bool Meteor::shouldCollideWithStaticBody() const {
    return std::ranges::any_of(engine_->getObjects(), [this](const GameObject* object) {
        return object && object->getObjectType() == OBJTYPE_BLOCK && object->getBody()->GetType() == b2_staticBody &&
               distanceTo(object->getPosition()) < 2;
    });
}

void Meteor::preSolveContact(b2Contact* contact) {
    const bool isA = contact->GetFixtureA()->GetBody() == body_;
    const GameObject* other = of(isA ? contact->GetFixtureB() : contact->GetFixtureA());
    if (!other || (other->getObjectType() != OBJTYPE_BLOCK && other->getObjectType() != OBJTYPE_GROUND)) return;
    if (state_ == State::Flying) state_ = State::Hit;
    // Box2D enables a contact again at each step, so this is repeated for as long as the two
    // touch. The Flying test above keeps a further contact from setting off a second blast.
    contact->SetEnabled(false);
}

void Meteor::explodeAt(Vec2 point) {
    manager_->getExplosionManager()->initExplosionTo(point, scale_);
    for (GameObject* object : engine_->getObjects()) {
        const bool movable = object &&
                             (object->getObjectType() == OBJTYPE_BLOCK || object->getObjectType() == OBJTYPE_PLAYER) &&
                             object->getBody()->GetType() == b2_dynamicBody;
        if (movable) blast(*object);
    }
}

void Meteor::blast(GameObject& object) const {
    const bool isPlayer = object.getObjectType() == OBJTYPE_PLAYER;
    // From 31.7 for METEOR_TINY to 38.3 for METEOR_GIANT, and half that for the player.
    const float radius = (static_cast<float>(scale_ + 1) * 10 / 6 + 30) * (isPlayer ? 0.5f : 1);
    const float distance = distanceTo(object.getPosition());
    if (distance > radius || object.isOutsideScreenX(1.5f)) return;

    const float onStone = scale_ >= METEOR_BIG ? 5 : 2;
    // Falls off in a straight line to zero at the radius: a stone 10 away from a tiny meteor gets
    // (31.7 - 10) * 2, about 43.
    float impulse = (radius - distance) * (isPlayer ? 0.5f : onStone);
    if (engine_->getCurrentLevel() == LEVEL_1 && engine_->getActualMetersReached() < 2000) impulse /= 2;
    object.getBody()->ApplyLinearImpulseToCenter(impulse * unit(object.getPosition() - getPosition()), true);
}

}  // namespace aiora
