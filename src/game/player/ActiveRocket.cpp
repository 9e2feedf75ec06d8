/*
 * Drives the rocket ride from start to burst. Each update first decides whether the rocket must
 * escape the ground, then turns it, pushes both hands and moves picture and flame along. type_
 * tells whether a ride is on: ROCKET_NONE means finished, and the per-type values may be looked up
 * only while it is something else. The burst comes shortly before the end, and the rocket still
 * pushes until its time runs out.
 */
#include "game/player/ActiveRocket.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/player/Player.h"
#include "game/player/SwingBonusEngine.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/scenery/ParticleEffect.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kRocketZ = 1;
constexpr int kFlameZ = 2;
constexpr int kEscapeSteps = 10;

struct RocketKind {
    float seconds, thrust, lift, scaleFactor;
    SoundEnum jet;
    float jetSeconds;
    // From the rocket's centre to its nozzle, in metres: back, and the range over which it swings up and down.
    float nozzleBack, nozzleSwing;
};

// By RocketType, from 1.
constexpr std::array kRocketKinds{
    RocketKind{3, 1, 1.0f, 1.0f, SOUND_ROCKET_SMALL_SUIHKU, 2.5f, 1.05f, 1},
    RocketKind{5, 2, 1.5f, 1.5f, SOUND_ROCKET_MEDIUM_SUIHKU, 3.4f, 1.5f * 1.05f, 1.3f},
    RocketKind{7, 3, 2.0f, 2.0f, SOUND_ROCKET_BIG_SUIHKU, 3.8f, 2.0f * 1.15f, 1.7f},
    RocketKind{9, 4, 2.5f, 2.5f, SOUND_ROCKET_BIG_SUIHKU, 3.8f, 2.5f * 1.15f, 2.3f},
    RocketKind{12, 5, 3.0f, 3.0f, SOUND_ROCKET_BIG_SUIHKU, 3.8f, 3.0f * 1.25f, 3},
    RocketKind{12, 5, 3.0f, 3.5f, SOUND_ROCKET_BIG_SUIHKU, 3.8f, 3.5f * 1.25f, 3},
};

// ROCKET_1 is entry 0, so ROCKET_NONE must not be passed.
const RocketKind& kindOf(RocketType type) {
    return kRocketKinds[type - ROCKET_1];
}

// Zero counts as upward.
int directionInt(float value) {
    return value < 0 ? -1 : 1;
}

float direction(float value) {
    return static_cast<float>(directionInt(value));
}

ParticleSettings flameSettings() {
    ParticleSettings flame = ParticleSettings::fire();
    flame.positions = ParticleSettings::Positions::Free;
    flame.life *= 0.25f;
    flame.lifeVariance = flame.life / 3;
    // Follows from the shortened life, so it must come after it: 100 particles living 0.25 s need
    // 400 a second to keep the flame full.
    flame.emissionRate = static_cast<float>(flame.totalParticles) / flame.life;
    flame.speed = 3000;
    flame.speedVariance = 1000;
    flame.angleVariance = 10;
    flame.startSize *= 7;
    flame.startSizeVariance *= 5;
    // The marker for "same as start" is not a size, and multiplying it would destroy its meaning.
    if (flame.endSize != ParticleSettings::kSameAsStart) flame.endSize *= 15;
    flame.endSizeVariance *= 6;
    return flame;
}

}  // namespace

float ActiveRocket::getRocketScaleFactor() const {
    return kindOf(type_).scaleFactor;
}

float ActiveRocket::getRocketScaleFactorFromZero() const {
    return getRocketScaleFactor() - 1.1f;
}

SoundEnum ActiveRocket::getRocketSound() const {
    return kindOf(type_).jet;
}

float ActiveRocket::getRocketSoundLength() const {
    return kindOf(type_).jetSeconds;
}

bool ActiveRocket::startRocket_OrAddToExisting(GameEngine* engine, RocketType type) {
    engine_ = engine;
    engine_->getSwingEngine()->playerStartsHanging();
    // The swing engine has been told by now, even when the weaker rocket is ignored. An equal type
    // goes on and refills the time.
    if (type < type_) return true;

    const RocketType previous = std::exchange(type_, type);
    const Player& player = *engine_->getPlayer();
    const RocketKind& kind = kindOf(type);
    thrust_ = kind.thrust * player.getCharactersConstantWeightMultiplier();
    lift_ = kind.lift * player.getCharactersConstantWeightMultiplier();
    timeLeft_ = kind.seconds;
    ended_ = false;

    playJetSound();
    createPicture();
    // The same type again keeps its burning flame; a new type, or a start after a finished ride,
    // needs one of its own size.
    if (type != previous) createFlame();
    updateRocketPos(player);
    return previous != ROCKET_NONE;
}

void ActiveRocket::playJetSound() {
    engine_->getAudio()->playSound(getRocketSound());
    soundTimer_ = getRocketSoundLength();
}

void ActiveRocket::createPicture() {
    if (rocketSprite_) rocketSprite_->removeFromParent();
    rocketSprite_ = Sprite::create(rocketPicture(type_));
    // Width in world units, turned into pixels by the camera scale: 1.8 for the smallest rocket,
    // 6.3 for the largest.
    const float width = engine_->getCamera()->getScale() * 1.8f * getRocketScaleFactor();
    rocketSprite_->setScale(width / rocketSprite_->getContentSize().width);
    engine_->addChildNode(rocketSprite_, kRocketZ);
}

void ActiveRocket::createFlame() {
    if (flame_) flame_->removeFromParent();
    flame_ = ParticleSystem::create(flameSettings(), "cartoonfire2.png");
    const float factor = getRocketScaleFactor();
    // Grows faster than the rocket: a factor of 1 gives 0.12, a factor of 2 gives 0.312.
    flame_->setScale(factor * 0.12f * ((factor - 1) * 0.3f + 1) * engine_->getCamera()->getScale() /
                     flame_->getTexture()->getContentSize().width);
    engine_->addChildNode(flame_, kFlameZ);
}

void ActiveRocket::update(float dt) {
    if (isFinished()) return;
    const Player& player = *engine_->getPlayer();
    updateGroundEscape(player);
    // The finger is ignored during an escape, or it could hold the rocket down.
    const bool diving = engine_->isUserTouchingScreen() && boostSteps_ == 0;
    steer(diving);

    timeLeft_ -= dt;
    if (timeLeft_ < 0) {
        stopRocketIfStillExists();
        // The nodes have left the scene, so nothing below may run for this ride.
        return;
    }
    pushHands(player, diving, dt);
    updateRocketPos(player);

    // After the burst neither a second burst nor the jet sound may start, though the ride goes on.
    if (ended_) return;
    if (timeLeft_ < 0.1f) {
        explode(player);
    } else if ((soundTimer_ -= dt) <= 0) {
        playJetSound();
    }
}

// A rocket pulls up by itself before it reaches the water.
void ActiveRocket::updateGroundEscape(const Player& player) {
    if (boostSteps_ > 0) {
        --boostSteps_;
    } else if (player.getVelocity().y < 0 && player.getPosition().y < 6 * player.getHeightRatio()) {
        // Counted in updates, not seconds: ten updates push upward with extra force, then the
        // check can trigger again.
        boostSteps_ = kEscapeSteps;
    }
}

// Turns with growing steps and snaps to the target once it is within one step. From 60 to 100
// degrees the steps are 2, 2.6, 3.38 and so on, and the eighth update lands on 100. The step is
// reset only on arrival, so a change of mind halfway keeps the speed.
void ActiveRocket::steer(bool diving) {
    const float target = diving ? kDiveAngle : kClimbAngle;
    if (std::abs(target - angle_) > angleStep_) {
        angle_ += direction(target - angle_) * angleStep_;
        angleStep_ *= 1.3f;
    } else {
        angle_ = target;
        angleStep_ = kFirstAngleStep;
    }
}

void ActiveRocket::pushHands(const Player& player, bool diving, float dt) {
    float lift = (diving ? -1 : 1.5f) * lift_;
    if (boostSteps_ > 0) {
        // Lift is positive here because an escape rules out diving: a lift_ of 1 gives 1.5, then
        // 24.5.
        lift = lift * 3 + 20;
    } else if (directionInt(lift) != directionInt(player.getVelocity().y)) {
        // The turn must answer the finger at once.
        lift *= 50;
    }
    // Scaled so that an update of 1/60 s applies the force as it stands and one of 1/30 s applies
    // double.
    const b2Vec2 force = dt * 60 * b2Vec2(thrust_ * 3, lift);
    player.getRopeBody()->ApplyForceToCenter(force, true);
    player.getRopeBodyOther()->ApplyForceToCenter(force, true);
}

void ActiveRocket::updateRocketPos(const Player& player) {
    const Camera& camera = *engine_->getCamera();
    // The offset grows with the rocket: a scale factor of 1 multiplies it by 0.9, a factor of 2 by
    // 1.9.
    rocketPosition_ = player.getPosition() + (getRocketScaleFactorFromZero() + 1) * b2Vec2(-0.2f, 0.5f);
    rocketSprite_->setPosition(camera.transform(rocketPosition_));
    rocketSprite_->setRotation(angle_);

    const RocketKind& kind = kindOf(type_);
    // At the climb angle the nozzle sits half the swing below the centre; at the dive angle it is
    // 0.22 of the swing above it.
    const b2Vec2 toNozzle(-kind.nozzleBack, kind.nozzleSwing * ((angle_ - kClimbAngle) / 50 * 0.9f - 0.5f));
    flame_->setPosition(camera.transform(rocketPosition_ + toNozzle));
    flame_->setRotation(angle_ + 180);
}

void ActiveRocket::explode(const Player& player) {
    // Set so that the remaining updates of the ride do not burst again; a new start clears it.
    ended_ = true;
    ParticleEffect::startRocketEndExplosion(engine_, type_, rocketPosition_, 0.5f * player.getVelocity());
    engine_->getAudio()->stopSound(getRocketSound());
}

void ActiveRocket::stopRocketIfStillExists() {
    // Makes a repeated call harmless, so the swing engine hears of the end once per ride.
    if (isFinished()) return;
    engine_->getSwingEngine()->playerStartsFlying();
    type_ = ROCKET_NONE;
    timeLeft_ = 0;
    flame_->removeFromParent();
    rocketSprite_->removeFromParent();
}

}  // namespace aiora
