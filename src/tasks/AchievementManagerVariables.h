#pragma once

#include <atomic>
#include <limits>
#include <memory>
#include <vector>

#include "tasks/Achievement.h"

namespace aiora {

class Settings;

// What only the task manager's own source files need to see.
struct AchievementManagerVariables {
    static constexpr int kNothingPending = std::numeric_limits<int>::min();

    Settings* settings = nullptr;

    // In the order in which they are stored and made active.
    std::vector<std::unique_ptr<Achievement>> tasks;
    std::vector<Achievement*> activeTasks;
    std::unique_ptr<Achievement> rewardWallTask;

    int completedCount = 0;
    float multiplier = 1;
    bool loadingFailed = false;
    bool clearRoundCounters = false;
    bool ratedPending = false;
    bool likedPending = false;

    // Set on the Java layer's threads and taken by the menu pass. An event with a value is one atomic, so that the
    // pass never sees the one without the other.
    std::atomic<bool> loggedIn = false;
    std::atomic<bool> refreshRequested = false;
    std::atomic<bool> levelMenuOutdated = false;
    std::atomic<bool> scoresFetched = false;
    std::atomic<bool> videoWatched = false;
    std::atomic<bool> lastUploadSucceeded = false;
    std::atomic<int> invitedFriends = kNothingPending;
    std::atomic<int> publishedScore = kNothingPending;
};

}  // namespace aiora
