#pragma once

#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {
class Sprite;
}

namespace aiora {

class GameEngine;

// The gulls high over the first level, each flapping upwards and gliding down again in a cycle of its own.
// The far ones are smaller, slower and bluer.
class Seagulls {
public:
    static constexpr std::string_view kFrameFile = "level1/lokki.plist";

    explicit Seagulls(GameEngine* engine);

    void update(float time);

private:
    struct Gull {
        engine::Sprite* sprite;
        int seed;
        float nearness;
    };

    void pose(engine::Sprite* sprite, int tick) const;

    GameEngine* engine_;
    std::vector<Gull> gulls_;
    std::vector<engine::SpriteFrame> gullFrames_;
};

}  // namespace aiora
