#pragma once

#include <optional>
#include <vector>

#include "game/hud/HudLayout.h"
#include "model/Level.h"

namespace aiora {

// Shafts of sunlight that slant across the view near the water and thin out with height.
// They drift at half the camera's speed; the stormy and the burning level have none.
class LightRays {
public:
    LightRays(const HudLayout& layout, Level level);

    // The camera's x in points, and the character's height in metres.
    void update(float cameraX, int height);

private:
    std::vector<engine::Sprite*> rays_;
    float windowWidth_;
    std::optional<float> lastCameraX_;
};

}  // namespace aiora
