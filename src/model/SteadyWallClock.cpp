#include "model/SteadyWallClock.h"

#include <algorithm>

#include "engine/core/WallClock.h"

namespace aiora {

std::int64_t SteadyWallClock::now() {
    const double wall = engine::wallTime();
    const double steady = engine::steadyTime();
    if (!std::isnan(lastWall_)) {
        // Setting the clock forward first takes back what it was set back; beyond that it counts as time passed.
        const double set = (wall - lastWall_) - std::max(0.0, steady - lastSteady_);
        behind_ = std::max(0.0, behind_ - set);
    }
    lastWall_ = wall;
    lastSteady_ = steady;
    return static_cast<std::int64_t>(std::floor(wall + behind_));
}

void SteadyWallClock::catchUp(std::int64_t seconds) {
    behind_ += static_cast<double>(std::max<std::int64_t>(0, seconds - now()));
}

}  // namespace aiora
