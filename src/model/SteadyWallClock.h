#pragma once

#include <cmath>
#include <cstdint>

namespace aiora {

// The wall clock as it would read had nobody set it back while the game ran, so that a clock set back and then forward
// again gives nothing that the time really passed would not. The steady clock tells a set clock from time passing.
class SteadyWallClock {
public:
    // Whole seconds since the epoch.
    std::int64_t now();
    // Reads at least the given time from now on: a stored time lies that far ahead only of a clock that was set back.
    void catchUp(std::int64_t seconds);

private:
    double lastWall_ = NAN;
    double lastSteady_ = NAN;
    double behind_ = 0;
};

}  // namespace aiora
