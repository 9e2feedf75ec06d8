#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Seconds since the epoch, with their fraction. Any thread may ask.
double wallTime();

// Whole seconds since the epoch.
std::int64_t wallSeconds();

// Seconds on a clock that nobody sets: it counts from no particular moment and never goes back. Any thread may ask.
double steadyTime();

// Holds the wall clock at the given time, for tests and scripted play; without a time the system's clocks are back.
// Setting the wall clock lets no time pass on the steady one, as when a user sets the clock.
void simulateWallTime(std::optional<double> seconds);

// Lets the given seconds pass on both held clocks.
void simulatePassingTime(double seconds);

}  // namespace engine
