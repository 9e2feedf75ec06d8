#pragma once

#include "engine/render/SpriteFrame.h"

namespace aiora {

// Loads, once for the process, the pictures that would otherwise be read in the middle of a flight.
// It keeps the animation that every ufo plays.
class Loader {
public:
    Loader();

    const engine::Animation& getUfoAnimation() const { return ufoAnimation_; }

private:
    engine::Animation ufoAnimation_;
};

}  // namespace aiora
