#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace aiora {

// The save holds 32-bit numbers. One that would not fit stops at the limit instead of changing its sign.
constexpr int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatedSum(std::int64_t a, std::int64_t b) {
    return saturated(a + b);
}

}  // namespace aiora
