#pragma once

#include "engine/core/Color.h"

namespace aiora {

// What the player should look at: a multiplier, their own row.
inline constexpr engine::Color kHighlightYellow{255, 255, 50};

// The warm dark rim round the lettering.
inline constexpr engine::Color kInk{59, 36, 22};

// The tint of a picture that cannot be had yet.
inline constexpr engine::Color kLockedGrey{128, 128, 128};

}  // namespace aiora
