#pragma once

#include <cmath>

#include "engine/core/Geometry.h"
#include "game/round/Camera.h"

namespace aiora {

// The area in which rain, dust and gulls move: the screen and a margin around it. What leaves at one edge comes back
// at the other, so a few sprites fill an endless sky.
struct SkyField {
    static constexpr float kMarginShare = 0.15f;

    explicit SkyField(const Camera& camera)
        : screen(camera.getScreenSize()),
          size(screen * (1 + 2 * kMarginShare)),
          origin(camera.transform(b2Vec2(0, 0))),
          metre(camera.getScale()) {}

    static float wrap(float value, float period) { return value - period * std::floor(value / period); }

    engine::Vec2 toScreen(float x, float y) const {
        return {x - kMarginShare * screen.width, y - kMarginShare * screen.height};
    }

    engine::Size screen;
    engine::Size size;
    // The world's origin on screen, by which the field scrolls with the camera.
    engine::Vec2 origin;
    // Points per metre.
    float metre;
};

}  // namespace aiora
