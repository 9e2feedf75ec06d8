/*
 * Draws the shot that flies from the hand before a physical rope exists; it has pictures but no
 * bodies. A shot goes from Idle to Flying to Finished, and the player, who checks the status after
 * each update, then builds the real rope if there is a target and hides the shot. A hit follows
 * its target as it moves, while a miss flies a short way, comes loose from the hand and slides
 * off.
 */
#include "game/player/ShootingRope.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/Vectors.h"
#include "game/player/Player.h"
#include "game/player/Rope.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kRopeZ = 2;
constexpr int kEndZ = 3;
constexpr int kSplinterZ = 3;
constexpr float kEndSize = 0.3f;
constexpr float kStripHeight = 16;

// However far the target, the rope holds after this long.
constexpr float kLongestHit = 0.15f;
constexpr float kLongestMiss = 0.5f;
constexpr float kMissLength = 5;
// Counted in updates; at 60 a second, the half second allowed for a miss runs out first.
constexpr int kRetractSteps = 50;

// A fast player gets a faster rope, so as not to fly past the target while it is on its way.
float shotSpeed(bool atTarget, float playerSpeed) {
    const bool fast = playerSpeed > 20;
    // At a player speed of 20 the shot flies at 90; at 25 it flies at 90 + 6 * 120 = 810, against
    // 72 + 5 * 5 = 97 for a miss.
    if (atTarget) return 90 + (fast ? (playerSpeed - 19) * 120 : 0);
    return 72 + (fast ? (playerSpeed - 20) * 5 : 0);
}

const char* splinterPicture(const GameObject& target) {
    switch (target.getObjectType()) {
        case OBJTYPE_UFO: return "ufoPartikkeli.png";
        case OBJTYPE_ZEPPELIN: return "balloonPartikkeli.png";
        default: return "kiviPartikkeli.png";
    }
}

ParticleSettings splinterSettings(bool powerRope) {
    ParticleSettings splinters;
    splinters.totalParticles = powerRope ? 100 : 50;
    splinters.duration = powerRope ? 0.5f : 0.1f;
    splinters.positions = ParticleSettings::Positions::Grouped;
    splinters.angle = 0;
    splinters.angleVariance = 360;
    splinters.endSpin = 180;
    splinters.endSpinVariance = 360;
    splinters.speed = 120;
    splinters.speedVariance = 40;
    splinters.life = 0.45f;
    splinters.lifeVariance = 0.1f;
    splinters.gravity = {0, -100};
    splinters.startSize = splinters.endSize = 15;
    splinters.startSizeVariance = splinters.endSizeVariance = 2;
    // Spreads the total over one mean lifetime: 50 / 0.45 is about 111 particles a second.
    splinters.emissionRate = static_cast<float>(splinters.totalParticles) / splinters.life;
    return splinters;
}

}  // namespace

ShootingRope::ShootingRope(GameEngine* engine) : engine_(engine) {}

void ShootingRope::initRopeIfNeeded() {
    // Has to run before any shot or hide, which use both pictures without a check.
    if (ropePicture_) return;
    const float scale = engine_->getCamera()->getScale();

    ropePicture_ = Sprite::create(engine_->getRopeDecoration() + ".png");
    // draw asks for a strip longer than the picture, so the texture has to repeat along it.
    ropePicture_->getTexture()->setRepeating(true);
    ropePicture_->setScaleY(scale * Rope::kThickness / ropePicture_->getContentSize().height);
    engine_->addChildNode(ropePicture_, kRopeZ);

    endPicture_ = Sprite::create("rope_end.png");
    const Size end = endPicture_->getContentSize();
    endPicture_->setScale(scale * kEndSize / end.width, scale * kEndSize / end.height);
    engine_->addChildNode(endPicture_, kEndZ);
    hide();
}

void ShootingRope::initNewRopeShoot(Player* player, GameObject* target, b2Vec2 point) {
    const b2Vec2 hand = player->getRopeLocation();
    player_ = player;
    target_ = ObjectHandle(target);
    // All the state of a flight is set afresh, so a new shot may replace one that is still flying.
    status_ = Status::Flying;
    flightTime_ = 0;
    retracting_ = false;
    speed_ = shotSpeed(target != nullptr, player->getVelocity().Length());
    shotDirection_ = unit(point - hand);

    targetPoint_ = point;
    if (target) {
        // Kept in the target's own coordinates, so the point moves and turns with the target.
        targetLocalPoint_ = target->getBody()->GetLocalPoint(point);
    } else {
        // So far out that the direction hardly changes while the hand moves.
        targetPoint_ += 1000 * shotDirection_;
    }

    ropePicture_->setVisible(true);
    endPicture_->setVisible(true);
    draw(hand, hand);
}

void ShootingRope::hide() {
    status_ = Status::Idle;
    ropePicture_->setVisible(false);
    endPicture_->setVisible(false);
}

b2Vec2 ShootingRope::getCurrentTargetWorldLoc() const {
    const GameObject* target = getTarget();
    // Once the target has gone, the point first aimed at stands in for it.
    return target ? target->getBody()->GetWorldPoint(targetLocalPoint_) : targetPoint_;
}

Sprite* ShootingRope::getRopeSprite() const {
    return ropePicture_;
}

void ShootingRope::update(float dt) {
    if (status_ != Status::Flying) return;
    flightTime_ += dt;
    // A handle that was never set means a miss; one that was set but yields nothing means that the
    // target left during the flight, which ends the shot without splinters.
    if (!target_.wasSet()) {
        updateMiss(dt);
    } else if (getTarget()) {
        updateHit();
    } else {
        status_ = Status::Finished;
    }
}

void ShootingRope::updateHit() {
    const b2Vec2 hand = player_->getRopeLocation();
    const b2Vec2 toTarget = getCurrentTargetWorldLoc() - hand;
    const float flown = speed_ * flightTime_;
    // At speed 90, a target 9 away is reached after 0.1 seconds; one 18 away would take 0.2, so
    // the time limit ends the flight at 0.15.
    if (isPlayerOutrunningShot() || flightTime_ > kLongestHit || flown > toTarget.Length()) {
        createSplinterExplosion();
        status_ = Status::Finished;
        return;
    }
    draw(hand, hand + flown * unit(toTarget));
}

bool ShootingRope::isPlayerOutrunningShot() const {
    const auto against = [](float shot, float speed) { return (shot < 0 && speed > 30) || (shot > 0 && speed < -30); };
    const b2Vec2 velocity = player_->getVelocity();
    // A shot to the right counts as outrun when the player moves left faster than 30, and any shot
    // does at a total speed above 40.
    return against(shotDirection_.x, velocity.x) || against(shotDirection_.y, velocity.y) || velocity.Length() > 40;
}

void ShootingRope::updateMiss(float dt) {
    if (flightTime_ > kLongestMiss) {
        status_ = Status::Finished;
        return;
    }
    if (!retracting_) {
        const b2Vec2 hand = player_->getRopeLocation();
        const b2Vec2 direction = unit(targetPoint_ - hand);
        const float flown = speed_ * flightTime_;
        // At speed 72 and 60 updates a second the rope grows by 1.2 each time: 4.8 at the fourth
        // is still drawn from the hand, and 6 at the fifth sets it loose.
        if (flown <= kMissLength) {
            draw(hand, hand + flown * direction);
            return;
        }
        retracting_ = true;
        retractSteps_ = kRetractSteps;
        // From here on the start, direction and length are frozen, so the player's movement no
        // longer affects the strip.
        retractStart_ = hand;
        retractDirection_ = direction;
        retractLength_ = flown;
    }
    slideAway(dt);
}

void ShootingRope::slideAway(float dt) {
    if (--retractSteps_ == 0) {
        status_ = Status::Finished;
        return;
    }
    // Both ends move by the same amount, so the strip keeps its length and travels onwards.
    retractStart_ += speed_ * dt * retractDirection_;
    draw(retractStart_, retractStart_ + retractLength_ * retractDirection_);
}

void ShootingRope::draw(b2Vec2 start, b2Vec2 tip) {
    const Camera& camera = *engine_->getCamera();
    const float rotation = rotationAlong(start - tip);
    ropePicture_->setPosition(camera.transform(0.5f * (start + tip)));
    ropePicture_->setRotation(rotation);
    // The width is the length on screen, which repeats the pattern instead of stretching it.
    ropePicture_->setTextureRect({0, 0, camera.getScale() * b2Distance(start, tip), kStripHeight});
    endPicture_->setPosition(camera.transform(tip));
    endPicture_->setRotation(rotation);
}

void ShootingRope::createSplinterExplosion() {
    const bool powerRope = engine_->isPowerRope();
    splinterPoint_ = getCurrentTargetWorldLoc();
    // The target is read without a check, which holds because update calls updateHit only while
    // there is one.
    splinterSystem_ = ParticleSystem::create(splinterSettings(powerRope),
                                             powerRope ? "sparklingstar.png" : splinterPicture(*getTarget()));
    splinterSystem_->setScale(winSize().width / 480 * 0.8f);
    splinterSystem_->setRemoveWhenFinished(true);
    engine_->addChildNode(splinterSystem_, kSplinterZ);
}

void ShootingRope::updateSplinterExplosion() {
    // The point is fixed in the world, so its place on screen must follow the camera. This is
    // separate from update, which does nothing once the flight is over, while the splinters still
    // fly.
    if (splinterSystem_) splinterSystem_->setPosition(engine_->getCamera()->transform(splinterPoint_));
}

}  // namespace aiora
