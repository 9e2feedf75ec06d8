#include "game/targets/MeteorExplosion.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"

namespace aiora {

using namespace engine;

namespace {

// By MeteorScale.
constexpr std::array kRumbleSeconds{0.25f, 0.28f, 0.3f, 0.5f, 0.6f};

}  // namespace

MeteorExplosion::MeteorExplosion(GameEngine* engine) : engine_(engine) {
    ParticleSettings fireball = ParticleSettings::explosion();
    fireball.positions = ParticleSettings::Positions::Grouped;
    fireball.life = 1;
    fireball.lifeVariance = 0.5f;
    fireball.additive = true;
    fireball.totalParticles = 30;
    for (auto& system : systems_) system = ParticleSystem::create(fireball, "cartoonfire2.png");
}

void MeteorExplosion::initExplosionTo(Vec2 point, MeteorScale scale) {
    const float speed = winSize().width / (static_cast<float>(scale) / 3 + 19);
    ignite(point, engine_->getGameScene()->getWorldLayer(), 0.25f, speed, speed / 2);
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
    const Rect nearView(-width / 8, -height / 7, width + 2 * width / 8, height + 2 * height / 7);
    return nearView.contains(point - camera.transformWithoutCameraTranslation(camera.getCameraLocation()));
}

}  // namespace aiora
