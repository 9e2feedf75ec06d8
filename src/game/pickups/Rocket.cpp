/*
 * Places one of three boosts in the level and sets off its effect on first touch. The init
 * variants differ in picture, size and kind and share setUp(); contactEvent() chooses the effect
 * by that kind. Only the power rope has a glow, a separate node that follows the sprite and is
 * dropped in release(), so that a pooled object can come back as another boost.
 */
#include "game/pickups/Rocket.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/PoolManager.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kPickupZ = 10;
constexpr int kGlowZ = 9;
constexpr float kPlainReach = 1.5f;
constexpr float kPowerRopeSeconds = 6;

}  // namespace

Rocket::Rocket(GameEngine* engine) : GameObject(engine) {
    cullByExtents_ = true;
    // Rotation and scale are left to the sprite: the swinging action turns it, and setUp() sizes
    // it.
    syncRotation_ = false;
    syncScale_ = false;
}

void Rocket::init(b2Vec2 position, RocketType type) {
    rocketType_ = type;
    // Each stronger type reaches 0.1 further: the third has a reach of 2.2 and a picture with half
    // sizes 1.1 by 2.2.
    const float reach = 2 + 0.1f * static_cast<float>(type - ROCKET_1);
    setUp(Kind::Rocket, position, rocketPicture(type), reach, {reach / 2, reach});
}

void Rocket::init(b2Vec2 position) {
    setUp(Kind::Magnet, position, "magneetti1.png", kPlainReach, {kPlainReach, kPlainReach});
}

void Rocket::initAsPowerRope(b2Vec2 position) {
    setUp(Kind::PowerRope, position, "rock_power_rope.png", kPlainReach, {kPlainReach, kPlainReach});
    // Made after setUp(), which provides the sprite whose position it takes. Its width comes to 6
    // world units, four times the reach.
    glow_ = Sprite::create("himmeeaurinko.png");
    glow_->setPosition(sprite_->getPosition());
    glow_->setScale(camera().getScale() * 4 * kPlainReach / glow_->getContentSize().width);
    glow_->runAction(act::repeatForever(act::rotateBy(5, 360)));
    engine_->addChildNode(glow_, kGlowZ);
}

void Rocket::setUp(Kind kind, b2Vec2 position, const std::string& picture, float reach, b2Vec2 pictureHalfSize) {
    kind_ = kind;
    collected_ = false;
    GameObject::init(5, position, {reach, reach}, b2_kinematicBody, picture, kPickupZ, {});

    // The base was set up with the full reach on both axes. Only now is the half size changed to
    // that of the picture and the scale applied again; set earlier, it would be overwritten.
    halfSize_ = pictureHalfSize;
    setSX();
    setSY();
    sprite_->setRotation(-60);
    sprite_->runAction(act::repeatForever(
        act::sequence({act::easeSineInOut(act::rotateTo(2, 40)), act::easeSineInOut(act::rotateTo(2, -40))})));
}

void Rocket::releaseObject() {
    engine_->getPoolManager()->rockets().releaseObject(this);
}

void Rocket::release() {
    GameObject::release();
    // Without this the glow would stay in the scene, and update() would go on moving it for the
    // next boost.
    if (glow_) glow_->removeFromParent();
    glow_.reset();
}

void Rocket::update(float dt) {
    GameObject::update(dt);
    if (!glow_) return;
    glow_->setPosition(sprite_->getPosition());
    glow_->setVisible(sprite_->isVisible());
}

bool Rocket::isRemoved() {
    return collected_ || isOutsideScreenX_FromLeft();
}

void Rocket::contactEvent(b2Fixture* other) {
    // The torso and the pet may arrive in the same step.
    if (collected_) return;
    collected_ = true;

    switch (kind_) {
        case Kind::Rocket:
            // Starting the ride is put off until the world is unlocked. Player and type are
            // copied, since this object may be back in the pool by then.
            engine_->whenWorldUnlocked(
                [player = engine_->getPlayer(), type = rocketType_] { player->startRocket(type); });
            break;
        case Kind::Magnet:
            engine_->activateMagnet(of(other)->getObjectType() == OBJTYPE_PET);
            engine_->getAudio()->playSound(SOUND_MAGNEETTI);
            break;
        case Kind::PowerRope:
            engine_->activatePowerRope(kPowerRopeSeconds);
            engine_->getAudio()->playSound(SOUND_CUT);
            break;
    }
}

}  // namespace aiora
