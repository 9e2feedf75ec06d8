#pragma once

#include "engine/core/Geometry.h"

namespace aiora {

// How a window of any shape shows the game. Every screen of the game is laid out for a landscape shape, from 5:4 to the
// widest; a narrower window, tall or portrait, gets the narrowest of those as wide as itself, between bands.

// The size that the game is laid out for in a window of that shape.
engine::Size layoutFor(engine::Size window);

// Where a point of the window, counted from its bottom left, falls in the game laid out at that size. A point on a band
// falls outside the layout.
engine::Vec2 toLayout(engine::Vec2 point, engine::Size window, engine::Size layout);

}  // namespace aiora
