#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

namespace aiora {

class GameEngine;

// What falls from the sky: slanting rain, or dust that sways as it sinks.
// The nearer half of the drops is larger, faster and drawn in front of the play.
class Precipitation {
public:
    enum class Kind { Rain, Dust };

    Precipitation(GameEngine* engine, Kind kind);

    void update(float time);

private:
    struct Drop {
        engine::Sprite* sprite;
        int seed;
        // In points a second, to the left and down.
        engine::Vec2 speed;
    };

    engine::Sprite* addSprite(float nearness) const;
    engine::Vec2 drawSpeed(float nearness) const;

    GameEngine* engine_;
    Kind kind_;
    std::vector<Drop> drops_;
};

}  // namespace aiora
