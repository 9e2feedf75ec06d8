/*
 * Plays the burst at the end of a rocket's flight and moves it through the world.
 * startRocketEndExplosion picks the sound and size by rocket type, builds the particle system, and
 * hands it to a pooled effect that joins the engine's objects. The effect keeps its position in
 * world coordinates and passes it through the camera in each update, so the burst stays in place
 * when the view moves. Once the system stops or leaves the scene, the effect counts as removed.
 */
#include "game/scenery/ParticleEffect.h"

#include <array>

#include "engine/particles/ParticleSystem.h"
#include "game/PoolManager.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kBurstZ = 10;
constexpr float kBurstSeconds = 0.3f;
constexpr float kDamping = 0.98f;

struct Burst {
    RocketType rocket;
    SoundEnum sound;
    float factor;
};

constexpr std::array kBursts{Burst{ROCKET_1, SOUND_ROCKET_SMALL_EXPLO, 1},
                             Burst{ROCKET_2, SOUND_ROCKET_MEDIUM_EXPLO, 1.2f},
                             Burst{ROCKET_3, SOUND_ROCKET_BIG_EXPLO, 1.4f}};

// Sizes count in widths of the picture, and the scale undoes that, so its resolution does not matter.
ParticleSystem* createBurst(float factor, float cameraScale) {
    ParticleSystem* system = ParticleSystem::create(ParticleSettings::sun(), "sparkle.png");
    const float width = system->getTexture()->getContentSize().width;
    ParticleSettings& burst = system->settings();
    // Truncated: the three factors give 8, 9 and 11 particles.
    burst.totalParticles = static_cast<int>(8 * factor);
    burst.positions = ParticleSettings::Positions::Grouped;
    burst.life = burst.duration = kBurstSeconds;
    burst.lifeVariance = 0;
    burst.startSize = 5 * width;
    burst.startSizeVariance = 3 * width;
    burst.endSize = 30 * width;
    burst.endSizeVariance = 6 * width;
    burst.speed = 20;
    burst.speedVariance = 2;
    // The width cancels out: a start size of 5 widths comes to 5 * cameraScale * factor * factor,
    // so a factor of 1.2 enlarges the burst 1.44 times.
    system->setScale(cameraScale * factor * factor / width);
    return system;
}

}  // namespace

ParticleEffect::ParticleEffect(GameEngine* engine) : GameObject(engine) {}

ParticleEffect::~ParticleEffect() {
    ParticleEffect::release();
}

void ParticleEffect::startRocketEndExplosion(GameEngine* engine, RocketType type, b2Vec2 position, b2Vec2 velocity) {
    // A type that is not in the table gets a silent burst of the smallest size.
    float factor = 1;
    for (const Burst& burst : kBursts) {
        if (burst.rocket != type) continue;
        engine->getAudio()->playSound(burst.sound);
        factor = burst.factor;
    }

    ParticleSystem* system = createBurst(factor, engine->getCamera()->getScale());
    system->setPosition(engine->getCamera()->transform(position));
    ParticleEffect* effect = engine->getPoolManager()->particleEffects().getObject(engine);
    effect->setParticleEffect(system, position, velocity);
    // Until the next line gives the system a parent, the effect counts as removed, so the two
    // steps belong together.
    engine->addObject(effect);
    engine->addChildNode(system, kBurstZ);
}

void ParticleEffect::setParticleEffect(ParticleSystem* system, b2Vec2 position, b2Vec2 velocity) {
    system_ = system;
    position_ = position;
    velocity_ = velocity;
}

bool ParticleEffect::isShown() const {
    return system_ && system_->getParent();
}

void ParticleEffect::update(float dt) {
    if (!isShown()) return;
    // The speed drops first and the new speed moves the burst: with a dt of 0.02, a speed of 10
    // becomes 9.804 and the step 0.196.
    velocity_ -= dt * kDamping * velocity_;
    position_ += dt * velocity_;
    system_->setPosition(camera().transform(position_));
}

bool ParticleEffect::isRemoved() {
    return !isShown() || !system_->isActive();
}

void ParticleEffect::releaseObject() {
    engine_->getPoolManager()->particleEffects().releaseObject(this);
}

void ParticleEffect::release() {
    // Does nothing the second time, so the destructor may follow an earlier release.
    if (system_) system_->removeFromParent();
    system_.reset();
}

}  // namespace aiora
