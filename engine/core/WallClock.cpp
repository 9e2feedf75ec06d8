#include "engine/core/WallClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

std::atomic<double> simulatedTime = NAN;
std::atomic<double> simulatedSteadyTime = 0;

bool simulated() {
    return !std::isnan(simulatedTime.load());
}

}  // namespace

double wallTime() {
    if (const double simulated = simulatedTime; !std::isnan(simulated)) return simulated;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t wallSeconds() {
    return static_cast<std::int64_t>(std::floor(wallTime()));
}

double steadyTime() {
    if (simulated()) return simulatedSteadyTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void simulateWallTime(std::optional<double> seconds) {
    simulatedTime = seconds.value_or(NAN);
}

void simulatePassingTime(double seconds) {
    simulatedTime = simulatedTime + seconds;
    simulatedSteadyTime = simulatedSteadyTime + seconds;
}

}  // namespace engine
