#pragma once

#include "game/hud/HudLayout.h"

namespace engine {
class ProgressTimer;
}

namespace aiora {

// The time left of a magnet or a power rope, as a bright picture that drains like a clock over a dull one.
// It shows only while the boost runs.
class BoostGauge {
public:
    BoostGauge(const HudLayout& layout, std::string_view dullPicture, std::string_view brightPicture, float across);

    void show(float secondsLeft, float secondsInAll);
    void hide() { setVisible(false); }

private:
    void setVisible(bool visible);

    engine::Sprite* picture_;
    engine::ProgressTimer* gauge_;
};

}  // namespace aiora
