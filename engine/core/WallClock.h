#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Seconds since the epoch, with their fraction. Any thread may ask.
double wallTime();

// Whole seconds since the epoch.
std::int64_t wallSeconds();

// Holds the wall clock at the given time, for tests and scripted play; without a time the system's clock is back.
void simulateWallTime(std::optional<double> seconds);

}  // namespace engine
