#pragma once

#include <memory>
#include <vector>

namespace aiora {

class Achievement;

// The ids of the two tasks that belong to no set. A task's id is also its place in the table.
inline constexpr int kRateTaskId = 0;
inline constexpr int kLikeTaskId = 1;

inline constexpr int kTasksInSet = 3;

// Every stored task, not started, with its texts in the current language.
std::vector<std::unique_ptr<Achievement>> buildTaskTable();

// The task that stands for the reward wall. It is never made active and never stored.
std::unique_ptr<Achievement> buildRewardWallTask();

}  // namespace aiora
