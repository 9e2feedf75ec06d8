/*
 * Carries a rope from the touch to the release. launchRope picks a target through
 * testPlayerShootsRope, and createNewRope sends off the drawn shot. updateRopeIfExists advances
 * that shot and, once it has finished, swaps it for a chain of physical segments, which removeRope
 * later gives back. ropeHit_ and ropeBroken_ tell whether the target still counts as held, and
 * they outlast single steps, so they must be read together with the rope and the shot.
 */
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "game/PoolManager.h"
#include "game/Vectors.h"
#include "game/player/Player.h"
#include "game/player/Rope.h"
#include "game/player/ShootingRope.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/DebugMenu.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "game/round/RayCastTester.h"
#include "model/Character.h"
#include "ui/Audio.h"

namespace aiora {
namespace {

// A finger that was steering a rocket must not fire a rope as the rocket ends.
constexpr float kPauseAfterRocket = 0.3f;

constexpr float kReach = 20;
constexpr float kLaunchReach = 25;
// Gives a miss its direction only; the shot itself moves the point much further out.
constexpr float kMissAim = 8;

// Pulls are counted in updates, not in seconds.
constexpr int kPullSteps = 10;
constexpr int kPowerPullSteps = 5;
constexpr float kPowerPull = 100;
constexpr float kReleaseImpulse = 2;
constexpr float kCreakGap = 1.5f;

bool doesObjectHit(const GameObject& object, b2Vec2 point) {
    for (const b2Fixture* fixture = object.getBody()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(point)) return true;
    }
    return false;
}

// The target of the highest priority under the point; among equals, the first.
GameObject* doesObjectsHit(const std::vector<GameObject*>& objects, b2Vec2 point) {
    GameObject* best = nullptr;
    int bestPriority = 0;
    for (GameObject* object : objects) {
        // Starting from 0 with a strict comparison leaves out objects of priority 0 or less. With
        // priorities 2, 3 and 3 under the point, the second object wins.
        if (object && object->getTargetPriority() > bestPriority && doesObjectHit(*object, point)) {
            best = object;
            bestPriority = object->getTargetPriority();
        }
    }
    return best;
}

void castRay(const b2World& world, RayCastTester& tester, b2Vec2 from, b2Vec2 to) {
    // Box2D refuses a ray without a length.
    if (b2Distance(from, to) > b2_linearSlop) world.RayCast(&tester, from, to);
}

}  // namespace

bool Player::canLaunchRope() const {
    return !rope_ && shootingRope_->getStatus() == ShootingRope::Status::Idle && !rocket_ &&
           ropeCooldown_ > kPauseAfterRocket;
}

bool Player::isRopeConnectedToTarget() const {
    // ropeHit_ alone is not enough, because removeRope(false) leaves it set after the rope has
    // gone.
    const bool ropeIsOut = rope_ || shootingRope_->getStatus() != ShootingRope::Status::Idle;
    return ropeIsOut && ropeHit_ && !ropeBroken_;
}

GameObject* Player::getRopeTargetCurrent() const {
    return isRopeConnectedToTarget() ? ropeTarget_.get() : nullptr;
}

Player::Shot Player::launchRope(const b2Vec2& touch, bool guided) {
    if (!alive_ || rocket_ || ropeCooldown_ < kPauseAfterRocket) return Shot::Nothing;
    if (rope_) {
        removeRope(true);
        return Shot::Nothing;
    }
    if (engine_->ropesLeft() <= 0) return Shot::Nothing;

    if (gliderOn_) toggleFlyer();
    // A hit returns before the count is lowered, so only a miss costs a rope here. A guided miss
    // costs one too, though no shot is drawn for it.
    if (testPlayerShootsRope(touch, true, false, guided)) return Shot::Hit;
    engine_->decreaseAndUpdateRopesLeft();
    return Shot::Missed;
}

// With shoot false this only looks for a target and changes nothing. An object right under the
// touch wins over both rays.
GameObject* Player::testPlayerShootsRope(const b2Vec2& touch, bool shoot, bool launching, bool noMissRope) {
    if (GameObject* touched = doesObjectsHit(engine_->getObjects(), touch)) {
        if (shoot) createNewRope(getRopeLocation(), touched, touch);
        return touched;
    }

    // The finger need only give the direction: the rope looks beyond it first, and then short of it.
    const b2Vec2 torso = getPosition();
    const b2Vec2 aim = unit(touch - torso);
    RayCastTester ray;
    // With the torso at 0 and a touch 8 away, the first ray runs from 8 out to 20 and the second
    // from 8 back to 0.
    castRay(*engine_->getWorld(), ray, touch, torso + (launching ? kLaunchReach : kReach) * aim);
    if (!ray.isHit()) castRay(*engine_->getWorld(), ray, touch, torso);

    if (ray.isHit()) {
        if (shoot) createNewRope(getRopeLocation(), ray.getTargetObject(), ray.getTargetLocation());
        return ray.getTargetObject();
    }
    if (shoot && !noMissRope) createNewRope(getRopeLocation(), nullptr, torso + kMissAim * aim);
    return nullptr;
}

void Player::createNewRope(b2Vec2 hand, GameObject* target, b2Vec2 point) {
    // The shot takes its speed from the player's velocity, so it must start before the torso is
    // stopped below.
    shootingRope_->initNewRopeShoot(this, target, point);
    ropeHit_ = target != nullptr;
    if (!target) {
        engine_->getAudio()->playSound(SOUND_LIAANI1);
        return;
    }

    // These steps are used up only once the physical rope exists, not during the flight of the
    // shot.
    pullFrames_ = kPullSteps;
    body_->SetLinearVelocity({0, 0});
    attachDistanceSq_ = b2DistanceSquared(point, hand);
    attachPoint_ = point;
    target->playRopeHitsSound();
    ropeTarget_ = ObjectHandle(target);
    engine_->getSwingEngine()->playerStartsHanging();
}

void Player::createActualBox2dRope(GameObject* target, b2Vec2 point) {
    // Expects rope_ to be null, as an earlier chain would no longer be reachable for release.
    rope_ = engine_->getPoolManager()->ropes().getObject(engine_);
    rope_->init(this, getRopeLocation(), target, point);
    rope_->setVisible(true);
}

void Player::updateRopeIfExists(float dt) {
    shootingRope_->update(dt);
    // Taking over before the rope is updated gives a new chain its first update and pull in this
    // same step.
    if (shootingRope_->getStatus() == ShootingRope::Status::Finished) takeOverShot();
    shootingRope_->updateSplinterExplosion();

    if (rope_) {
        rope_->update(dt);
        creakIfStretched();
        // A fresh rope throws the player down into the swing.
        if (pullFrames_ > 0) {
            --pullFrames_;
            if (!engine_->isPowerRope()) push({-1, -20 * DebugMenu::getROPE_POWER_DOWN_FORCE()});
        }
    }

    if (powerPullFrames_ > 0) {
        push(powerPullForce_);
        // A power rope lets go by itself. takeOverShot pushes once and sets 5 steps, the first of
        // which runs in the same update, so the player gets six pushes over five updates.
        if (--powerPullFrames_ == 0 && rope_) removeRope(true);
    }
}

void Player::takeOverShot() {
    // There is no target after a miss, or when it left during the flight; then the shot is just
    // hidden, which makes it idle again.
    if (GameObject* target = shootingRope_->getTarget()) {
        const b2Vec2 point = shootingRope_->getCurrentTargetWorldLoc();
        if (engine_->isPowerRope()) {
            powerPullFrames_ = kPowerPullSteps;
            powerPullForce_ = kPowerPull * (unit(point - getPosition()) + b2Vec2(0, 0.1f));
            push(powerPullForce_);
        }
        createActualBox2dRope(target, point);
    }
    shootingRope_->hide();
}

void Player::creakIfStretched() {
    // The difference is between squared distances: a rope attached at 10 creaks beyond the root of
    // 105, about 10.25, while one attached at 2 creaks beyond 3.
    if (creakTimer_ < kCreakGap || b2DistanceSquared(attachPoint_, getPosition()) - attachDistanceSq_ <= 5) return;
    creakTimer_ = 0;
    engine_->getAudio()->playSound(RandomEngine::randomIntS(0, 1) == 0 ? SOUND_VENYY : SOUND_KOYSI_NARISEE);
}

void Player::removeRope(bool letGo) {
    if (rope_) rope_->releaseObject();
    rope_ = nullptr;

    // A broken rope gives no boost, and its target was already told by setRopeBroken. Clearing
    // ropeHit_ keeps a second call from rewarding the same rope twice.
    if (letGo && ropeHit_ && !ropeBroken_) {
        ropeHit_ = false;
        boostOnRelease();
        cheerOnRelease();
        if (GameObject* target = ropeTarget_.get()) target->deattachedRope();
    }
    ropeBroken_ = false;

    // The drop from the starting arch earns no air time.
    if (getPosition().x > 20 && !rocket_) engine_->getSwingEngine()->playerStartsFlying();
    engine_->getAudio()->stopSound(SOUND_VENYY);
    engine_->getAudio()->stopSound(SOUND_KOYSI_NARISEE);
}

// Only ever forwards and upwards: letting go at a bad moment is not punished further.
void Player::boostOnRelease() {
    // The maximum works on each component: a velocity of (3, -4) gives (1.2, -1.6), of which (1.2,
    // 0) is applied.
    body_->ApplyLinearImpulse(b2Max(kReleaseImpulse * unit(getVelocity()), b2Vec2(0, 0)), getPosition(), true);
}

void Player::cheerOnRelease() {
    if (getVelocity().Length() > 80 && RandomEngine::randomIntS(0, 4) == 0) {
        // A fast release that loses this draw can still win the shout below.
        playSwingBonusSound();
    } else if ((getVelocity().y > 0 || getPosition().y > 40) && RandomEngine::randomIntS(0, 3) == 0 &&
               voiceCooldown_ < 0) {
        voiceCooldown_ = kVoiceGap;
        engine_->getCharacter()->playYayNew(RandomEngine::randomFloatS(0.3f, 1));
    }
}

void Player::setRopeBroken() {
    if (!ropeTarget_.wasSet()) return;
    ropeBroken_ = true;
    if (GameObject* target = ropeTarget_.get()) target->deattachedRope();
}

void Player::destroyRopeOnUpdate() {
    if (!ropeTarget_.wasSet()) return;
    // Only marks the rope and leaves the segments alone, since Box2D allows no body to be
    // destroyed while its world is stepping.
    dropRopeNextStep_ = true;
    setRopeBroken();
}

}  // namespace aiora
