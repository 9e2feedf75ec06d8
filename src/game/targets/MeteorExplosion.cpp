/*
 * Shows the fireballs of meteor blasts from a ring of ready-made particle systems. Both ways to
 * start one work out a size and a speed and pass them to ignite(), which takes the next system in
 * the ring, sets it up and restarts it in the given layer. Only a blast in the world layer can
 * shake the screen.
 */
#include "game/targets/MeteorExplosion.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/Level.h"

namespace aiora {

using namespace engine;

namespace {

// By MeteorScale.
constexpr std::array kRumbleSeconds{0.25f, 0.28f, 0.3f, 0.5f, 0.6f};

// Glowing fire is light added to the scene, which only pales the marsh's bright dusk to pink. There a blast is a heap
// of solid puffs, drawn in the marsh's colours and fading as they shrink.
ParticleSettings fireballOf(Level level) {
    ParticleSettings fireball = ParticleSettings::explosion();
    fireball.positions = ParticleSettings::Positions::Grouped;
    fireball.life = 1;
    fireball.lifeVariance = 0.5f;
    fireball.additive = level != LEVEL_4;
    fireball.totalParticles = 30;
    if (!fireball.additive) {
        fireball.startColor = {1, 1, 1, 1};
        fireball.startColorVariance = {};
        fireball.endColor = {1, 1, 1, 0};
    }
    return fireball;
}

}  // namespace

MeteorExplosion::MeteorExplosion(GameEngine* engine) : engine_(engine) {
    // The look is settled here by the level at construction; later explosions change only size,
    // place and speed.
    const ParticleSettings fireball = fireballOf(engine->getCurrentLevel());
    const char* picture = fireball.additive ? "cartoonfire2.png" : "level4/blast.png";
    for (auto& system : systems_) system = ParticleSystem::create(fireball, picture);
}

void MeteorExplosion::initExplosionTo(Vec2 point, MeteorScale scale) {
    // A bigger meteor's fire spreads a little slower: on a width of 1200 the speed is 63 for
    // METEOR_TINY and 59 for METEOR_GIANT.
    const float speed = winSize().width / (static_cast<float>(scale) / 3 + 19);
    ignite(point, engine_->getGameScene()->getWorldLayer(), 0.25f, speed, speed / 2);
    // The scale is an index without a range check, so a new scale needs its own entry in
    // kRumbleSeconds.
    if (isInView(point)) engine_->rumbleScene(kRumbleSeconds[scale]);
}

void MeteorExplosion::initExplosionToLayer(Vec2 point, Node* layer, float sizeFactor) {
    const float speed = winSize().width / 30;
    ignite(point, layer, 0.125f * sizeFactor, speed, speed * 0.1f);
}

void MeteorExplosion::ignite(Vec2 point, Node* layer, float size, float speed, float speedVariance) {
    ParticleSystem* system = systems_[next_];
    next_ = (next_ + 1) % systems_.size();

    system->setScale(engine_->getCamera()->getScale() * size * 1.2f);
    system->setPosition(point);
    system->settings().speed = speed;
    system->settings().speedVariance = speedVariance;
    layer->addChild(system)->restart();
}

bool MeteorExplosion::isInView(Vec2 point) const {
    const Camera& camera = *engine_->getCamera();
    const auto [width, height] = winSize();
    // Reaches past the screen by an eighth of its width on either side and a seventh of its height
    // above and below: 800 by 700 gives -100 to 900 across and -100 to 800 up.
    const Rect nearView(-width / 8, -height / 7, width + 2 * width / 8, height + 2 * height / 7);
    return nearView.contains(point - camera.transformWithoutCameraTranslation(camera.getCameraLocation()));
}

}  // namespace aiora
