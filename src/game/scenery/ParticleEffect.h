#pragma once

#include "game/GameObject.h"
#include "game/player/RocketType.h"

namespace engine {
class ParticleSystem;
}

namespace aiora {

// Carries a particle system through the world, slowing down, until it has finished emitting. It has no body.
class ParticleEffect : public GameObject {
public:
    explicit ParticleEffect(GameEngine* engine);
    ~ParticleEffect() override;

    static void startRocketEndExplosion(GameEngine* engine, RocketType type, b2Vec2 position, b2Vec2 velocity);

    void setParticleEffect(engine::ParticleSystem* system, b2Vec2 position, b2Vec2 velocity);
    void releaseObject() override;
    void release() override;
    void update(float dt) override;
    bool isRemoved() override;

private:
    bool isShown() const;

    engine::Ref<engine::ParticleSystem> system_;
    b2Vec2 position_{0, 0};
    b2Vec2 velocity_{0, 0};
};

}  // namespace aiora
