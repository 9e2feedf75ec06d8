#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {
class Sprite;
}

namespace aiora {

class GameEngine;

// One strip of the water's surface: a row of pictures, each skewed to meet the next along a travelling sine.
// Three strips at different depths, one of them in front of the character, make the sea.
class WaveNode {
public:
    enum Kind { kOpenSea = -1, kFar, kMiddle, kNear };

    // The strips of the round's level.
    static std::vector<WaveNode> createStrips(GameEngine* engine);

    WaveNode(GameEngine* engine, Kind kind, int z);

    void update(float dt);

private:
    float topLine(float originY) const;
    float driftPerFrame() const;
    float waveHeight() const;
    engine::Color lavaGlow() const;

    GameEngine* engine_;
    Kind kind_;
    std::vector<engine::Sprite*> segments_;
    float segmentWidth_ = 0;
    float segmentHeight_ = 0;
    float phase_ = -1000;
    float time_ = 0;
};

}  // namespace aiora
