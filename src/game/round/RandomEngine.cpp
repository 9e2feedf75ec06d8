/*
 * Derives the float and ranged draws from one lrand48() value, seeded in whole seconds by the
 * constructor.
 */
#include "game/round/RandomEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/WallClock.h"

namespace aiora {
namespace {

constexpr float kDrawRange = 2147483648.0f;

}  // namespace

RandomEngine::RandomEngine() {
    srand48(static_cast<long>(engine::wallSeconds()));
}

float RandomEngine::randomFloat() {
    return randomFloatS(0, 1);
}

float RandomEngine::randomFloatS(float a, float b) {
    // Drawn before the equality test, so an empty range still advances the sequence.
    const auto draw = static_cast<float>(randomIntS());
    if (a == b) return a;
    const float value = draw / (kDrawRange / (b - a)) + a;
    // Single precision rounds the highest draws up to b itself.
    return a < b ? std::min(value, std::nextafter(b, a)) : value;
}

int RandomEngine::randomIntS() {
    return static_cast<int>(lrand48());
}

int RandomEngine::randomIntS(int a, int b) {
    if (b <= a) return a;
    // 64-bit arithmetic keeps the span from overflowing. For 1 to 6, a draw of 13 gives 1 + 13 % 6
    // = 2.
    return static_cast<int>(a + randomIntS() % (std::int64_t{b} - a + 1));
}

}  // namespace aiora
