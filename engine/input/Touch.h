#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger at one moment, in points.
struct Touch {
    int id = 0;
    Vec2 location;        // from the bottom left, y up
    Vec2 locationInView;  // from the top left, y down
    Vec2 previousLocation;
};

// Never empty.
using Touches = std::span<const Touch>;

enum class TouchMode { None, OneByOne, AllAtOnce };

}  // namespace engine
