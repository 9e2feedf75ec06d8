#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// How an emitter makes its particles. Each value is drawn evenly within plus or minus its variance.
// Lengths are in the emitter's own space, times in seconds, and angles in degrees counter-clockwise from the right.
struct ParticleSettings {
    static constexpr float kForever = -1;
    static constexpr float kSameAsStart = -1;

    enum class Positions {
        Free,    // a particle stays behind when the emitter moves
        Grouped  // particles move with the emitter
    };

    int totalParticles = 0;
    float emissionRate = 0;  // particles a second
    float duration = kForever;
    Positions positions = Positions::Free;
    bool additive = false;

    float life = 1, lifeVariance = 0;
    Vec2 positionVariance{};
    float angle = 90, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Vec2 gravity{};
    Vec2 linearSpeed{};  // added to the speed of every live particle, for as long as it is set

    float startSize = 0, startSizeVariance = 0;
    float endSize = kSameAsStart, endSizeVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    ColorF startColor{1, 1, 1, 1}, startColorVariance{};
    ColorF endColor{1, 1, 1, 1}, endColorVariance{};

    static ParticleSettings fire();
    static ParticleSettings sun();
    static ParticleSettings meteor();
    static ParticleSettings smoke();
    static ParticleSettings explosion();
};

}  // namespace engine
