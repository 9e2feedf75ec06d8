/*
 * Builds the two particle systems of a trail, fire and smoke, and moves them together or apart.
 * start() puts them in a layer and restarts them, stop() ends the emission and remove() takes them
 * out; the same systems then serve the next start().
 */
#include "game/targets/MeteorTrail.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"

namespace aiora {

using namespace engine;

namespace {

ParticleSystem* createSystem(ParticleSettings settings, const MeteorTrail::Look::Emitter& emitter,
                             const char* picture) {
    // A wide screen would show the gaps between the particles.
    const int density = winSize().width > 1200 ? 2 : 1;
    // Density 2 means twice the particles at twice the rate, each strewn half as far: 30 at 40 a
    // second become 60 at 80, with the same life.
    const float spread = emitter.spread / static_cast<float>(density);
    settings.positions = ParticleSettings::Positions::Grouped;
    settings.totalParticles = emitter.particles * density;
    settings.emissionRate = emitter.perSecond * static_cast<float>(density);
    settings.life = emitter.life;
    settings.positionVariance = {spread, spread};

    ParticleSystem* system = ParticleSystem::create(settings, picture);
    system->setScale(emitter.scale);
    return system;
}

}  // namespace

MeteorTrail::MeteorTrail(const Look& look) {
    ParticleSettings fire = ParticleSettings::meteor();
    // Without a speed of its own the flame stays around the meteor.
    fire.speed = 0;
    fire_ = createSystem(fire, look.fire, "cartoonfire2.png");
    fire_->setRotation(look.fireRotation);

    ParticleSettings smoke = ParticleSettings::smoke();
    smoke.lifeVariance = look.smokeLifeVariance;
    smoke.speed = look.smokeSpeed;
    // A smokeSpeed of 20 gives speeds from 10 to 30.
    smoke.speedVariance = look.smokeSpeed / 2;
    smoke.gravity = look.smokeGravity;
    smoke.startColor = {1, 1, 1, 1};
    smoke.endColor = {1, 1, 1, 0};
    smoke.startColorVariance = smoke.endColorVariance = {};
    smoke_ = createSystem(smoke, look.smoke, "dust.png");
}

void MeteorTrail::start(Node* layer, int fireZ, int smokeZ) {
    layer->addChild(smoke_, smokeZ)->restart();
    layer->addChild(fire_, fireZ)->restart();
}

void MeteorTrail::setSmokeDrift(Vec2 drift) {
    smoke_->settings().linearSpeed = drift;
}

void MeteorTrail::moveTo(Vec2 position) {
    moveSmokeTo(position);
    fire_->setPosition(position);
}

void MeteorTrail::moveSmokeTo(Vec2 position) {
    smoke_->setPosition(position);
}

Vec2 MeteorTrail::getPosition() const {
    // The fire marks the place of the meteor or its burst, as moveSmokeTo() may have carried the
    // smoke further.
    return fire_->getPosition();
}

void MeteorTrail::stop() {
    smoke_->stop();
    fire_->stop();
}

void MeteorTrail::remove() {
    smoke_->removeFromParent(false);
    fire_->removeFromParent(false);
}

}  // namespace aiora
