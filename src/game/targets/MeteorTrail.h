#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace aiora {

// The fire around a meteor and the smoke behind it, for meteors in play and in the scenery alike. The particles move
// with the meteor, so the smoke is blown backwards to make a tail.
class MeteorTrail {
public:
    struct Look {
        struct Emitter {
            int particles;
            float perSecond, life, spread, scale;
        };
        Emitter fire, smoke;
        float fireRotation = 0;
        float smokeLifeVariance = 0;
        float smokeSpeed = 0;
        engine::Vec2 smokeGravity{};
    };

    explicit MeteorTrail(const Look& look);

    void start(engine::Node* layer, int fireZ, int smokeZ);
    void setSmokeDrift(engine::Vec2 drift);
    void moveTo(engine::Vec2 position);
    void moveSmokeTo(engine::Vec2 position);
    engine::Vec2 getPosition() const;
    // What is in the air burns out.
    void stop();
    void remove();

private:
    engine::Ref<engine::ParticleSystem> fire_;
    engine::Ref<engine::ParticleSystem> smoke_;
};

}  // namespace aiora
