/*
 * Scales the beginning of a block of samples along a straight line, in place.
 */
#include "engine/audio/backend/Fade.h"

#include <algorithm>

namespace engine {

void ramp(std::vector<float>& samples, int channels, int frames, float from, float to) {
    // Short blocks get a shorter ramp, which still reaches `to`.
    frames = std::min(frames, static_cast<int>(samples.size()) / channels);
    for (int frame = 0; frame < frames; ++frame) {
        // Counting from 1 makes the last frame land on `to`: 4 frames from 1 to 0 get 0.75, 0.5,
        // 0.25 and 0.
        const float gain = from + (to - from) * static_cast<float>(frame + 1) / static_cast<float>(frames);
        for (int channel = 0; channel < channels; ++channel) samples[frame * channels + channel] *= gain;
    }
}

}  // namespace engine
