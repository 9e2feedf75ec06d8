#pragma once

#include <cstdint>

namespace aiora {

// Scenery keeps no random state: it reseeds PU's generator from a count, and so draws the same numbers in every frame.
// The arithmetic is unsigned because it is meant to wrap.
inline constexpr std::uint32_t kSeedStep = 11242;
inline constexpr std::uint32_t kSeedMask = 199788974;

constexpr int mixSeed(std::uint32_t value) {
    return static_cast<int>((value ^ kSeedMask) & 0x7FFFFFFF);
}

constexpr int seedForCount(int count) {
    return mixSeed(static_cast<std::uint32_t>(count) * kSeedStep);
}

}  // namespace aiora
