#pragma once

#include <vector>

namespace engine {

// How long a sound takes to rise from silence or die away into it: short enough to count as at once, long enough
// that no tick is heard, since a wave that starts or stops anywhere but at zero ticks.
constexpr float kFadeSeconds = 0.015f;

inline int fadeFrames(int rate) {
    return static_cast<int>(kFadeSeconds * static_cast<float>(rate));
}

// Scales frames [0, frames) of interleaved samples from `from` towards `to`.
void ramp(std::vector<float>& samples, int channels, int frames, float from, float to);

}  // namespace engine
