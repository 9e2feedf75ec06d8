#pragma once

#include <span>
#include <vector>

#include "game/scenery/Effect.h"

namespace aiora {

// The running water on a cliff tile. Each fall is a column of pieces that slides down for ever, over three splashes.
class WaterFall : public Effect {
public:
    // Variant 0 has five falls, any other three.
    WaterFall(GameEngine* engine, engine::Sprite* tile, int z, int variant);

    // The top and the width of a fall, in fractions of the tile from its lower left corner.
    struct Fall {
        float x, y, width;
    };

private:
    void animate(float time) override;
    void poseColumn(unsigned fall, unsigned ticks);
    void poseSplashes(unsigned fall, unsigned ticks);

    std::span<const Fall> falls_;
    std::vector<engine::Sprite*> columns_;
    std::vector<engine::Sprite*> splashes_;
    engine::Vec2 columnScale_;
    float splashScale_ = 1;
};

}  // namespace aiora
