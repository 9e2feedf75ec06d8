#pragma once

#include <array>

namespace aiora {

enum DebugMenuToggles {
    DEBUG_TOGGLE_BG_EFFECTS = 2,  // No decorations on the scenery.
    DEBUG_TOGGLE_LR1 = 5,         // Hides the back mountains.
    DEBUG_TOGGLE_LR2 = 6,         // Hides the mountains.
    DEBUG_TOGGLE_LR3 = 7,         // Hides the front mountains.
    DEBUG_TOGGLE_LR4 = 8,         // Hides the tree line.
    DEBUG_TOGGLE_LR5 = 9,         // Hides the front bushes.
    DEBUG_TOGGLE_COUNT = 19,
};

// The developer's dials for the feel of a round, and switches for taking the scenery apart. They are changed here and
// rebuilt; nothing writes them while the game runs.
class DebugMenu {
public:
    static constexpr float getROPE_POWER_DOWN_FORCE() { return ROPE_POWER_DOWN_FORCE; }
    static constexpr float getCHARACTER_WEIGHT_RATIO() { return CHARACTER_WEIGHT_RATIO; }
    static constexpr float getBOX2D_SPEED_RATIO() { return BOX2D_SPEED_RATIO; }
    static constexpr int getBOX2D_ITERS_AMOUNT() { return BOX2D_ITERS_AMOUNT; }
    static constexpr bool getDebugToggleState(DebugMenuToggles toggle) { return toggles[toggle]; }

private:
    static constexpr float ROPE_POWER_DOWN_FORCE = 1;
    static constexpr float CHARACTER_WEIGHT_RATIO = 1;
    static constexpr float BOX2D_SPEED_RATIO = 1;
    // Taken off the solver's velocity iterations.
    static constexpr int BOX2D_ITERS_AMOUNT = 0;
    static constexpr std::array<bool, DEBUG_TOGGLE_COUNT> toggles{};
};

}  // namespace aiora
