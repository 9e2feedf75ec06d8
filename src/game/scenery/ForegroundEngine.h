#pragma once

#include "game/scenery/BackgroundEngine.h"

namespace aiora {

// The endless row of bushes in front of the character.
// It scrolls faster than the world, and so reads as nearer than the play.
class ForegroundEngine : public BackgroundEngine {
public:
    using BackgroundEngine::BackgroundEngine;

    void initForegrounds();
};

}  // namespace aiora
