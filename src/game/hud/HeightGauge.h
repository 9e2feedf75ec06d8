#pragma once

#include <optional>

#include "game/hud/HudLayout.h"

namespace aiora {

// The character's height: a marker that climbs a bar at the right edge, with the metres beside it.
// High up the view shows only sky, and this is how the player knows when the water is near.
class HeightGauge {
public:
    // The bar hangs that far below the top of the window.
    HeightGauge(const HudLayout& layout, float topMargin);

    void show(int height);
    int getShown() const { return shown_.value_or(0); }
    void setVisible(bool visible);

private:
    engine::Sprite* bar_;
    engine::Sprite* marker_;
    engine::BitmapLabel* label_;
    std::optional<int> shown_;
};

}  // namespace aiora
