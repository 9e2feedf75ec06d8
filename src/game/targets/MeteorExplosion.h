#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/targets/MeteorScale.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace aiora {

class GameEngine;

// The fireballs of all meteors, made before play and used in turn. One that still burns when its turn comes is cut
// short.
class MeteorExplosion {
public:
    explicit MeteorExplosion(GameEngine* engine);

    // The point is in the scene's world layer. An explosion in view shakes the screen.
    void initExplosionTo(engine::Vec2 point, MeteorScale scale);
    void initExplosionToLayer(engine::Vec2 point, engine::Node* layer, float sizeFactor);

private:
    void ignite(engine::Vec2 point, engine::Node* layer, float size, float speed, float speedVariance);
    bool isInView(engine::Vec2 point) const;

    GameEngine* engine_;
    std::array<engine::Ref<engine::ParticleSystem>, 15> systems_;
    std::size_t next_ = 0;
};

}  // namespace aiora
