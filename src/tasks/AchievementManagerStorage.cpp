/*
 * Saves the task states as one text with a digest beside it, and rebuilds the task list from them.
 * Saving writes the tasks in table order, and loading gives the items back by position, filling
 * activeTasks on the way. A text that does not match its digest is not applied. A language change
 * runs the same path again, since the tasks take in their texts when they are built.
 */
#include <algorithm>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "platform/MD5Helper.h"
#include "tasks/AchievementManager.h"
#include "tasks/AchievementManagerVariables.h"
#include "tasks/TaskTable.h"
#include "ui/Localization.h"

namespace aiora {

using namespace engine;

namespace {

// The states are one text: "id=state" for each task, with "=progress" for an active one, joined by ";".
constexpr char kStatesKey[] = "abvv1";
constexpr char kDigestKey[] = "degg";

std::string digestOf(const std::string& states) {
    return MD5Helper::getMD5(states + std::string(config::kTaskStatesSalt));
}

// An active task 7 with progress 2 becomes "7=3=2", and once collected "7=1".
std::string itemOf(const Achievement& task) {
    std::string item = task.getIdText() + "=" + std::to_string(task.getAchievementState());
    if (task.getAchievementState() == ACHIEVEMENT_STATE_ACTIVE)
        item += "=" + std::to_string(task.getActiveTaskInternalStatus());
    return item;
}

// A missing or unknown state field counts as not started, so a damaged item costs one task its
// state and does not stop the load.
AchievementState stateOf(const std::vector<std::string>& fields) {
    for (auto state : {ACHIEVEMENT_STATE_COLLECTED, ACHIEVEMENT_STATE_COMPLETED, ACHIEVEMENT_STATE_ACTIVE}) {
        if (fields.size() > 1 && fields[1] == std::to_string(state)) return state;
    }
    return ACHIEVEMENT_STATE_NOT_STARTED;
}

}  // namespace

void AchievementManager::initAchievements(std::vector<std::unique_ptr<Achievement>>& tasks) {
    // Tasks that exist are kept, because activeTasks points at them. To build them anew, the
    // caller empties both lists first.
    if (!tasks.empty()) return;
    variables_->rewardWallTask = buildRewardWallTask();
    tasks = buildTaskTable();
}

void AchievementManager::saveCurrentAchievementStatus() {
    std::string states;
    for (const auto& task : variables_->tasks) {
        if (!states.empty()) states += ';';
        states += itemOf(*task);
    }
    UserDefaults& defaults = UserDefaults::get();
    defaults.setString(kStatesKey, states);
    defaults.setString(kDigestKey, digestOf(states));
    defaults.flush();
}

bool AchievementManager::loadStoredStates() {
    const std::string states = UserDefaults::get().getString(kStatesKey);
    const std::string digest = UserDefaults::get().getString(kDigestKey);
    // No digest at all is a first start, not damage.
    if (digest != digestOf(states)) return digest.empty();

    const std::vector<std::string> items = Localization::split(states, ';');
    // Items are matched by position and their id is not compared, so reordering the table or
    // inserting a task in the middle would hand states to the wrong tasks. Tasks added at the end
    // have no item and stay not started.
    for (std::size_t i = 0; i < std::min(items.size(), variables_->tasks.size()); ++i) {
        restoreTask(*variables_->tasks[i], items[i]);
    }
    return true;
}

void AchievementManager::restoreTask(Achievement& task, const std::string& item) {
    const std::vector<std::string> fields = Localization::split(item, '=');
    const AchievementState state = stateOf(fields);
    task.setAchievementState_DontSaveToDisk(state);
    if (state == ACHIEVEMENT_STATE_ACTIVE && fields.size() > 2) {
        task.setActiveTaskInternalStatus_DontSaveToDisk(Localization::stringToInteger(fields[2]));
    }
    if (state == ACHIEVEMENT_STATE_ACTIVE || state == ACHIEVEMENT_STATE_COMPLETED)
        variables_->activeTasks.push_back(&task);
}

// A save may list more than one set. The tasks of the latest groups give way, and keep their states.
void AchievementManager::dropSurplusActiveTasks() {
    auto& active = variables_->activeTasks;
    while (std::ssize(active) > kTasksInSet) {
        auto surplus = active.begin();
        int highestGroup = 0;
        for (auto task = active.begin(); task != active.end(); ++task) {
            const int group = (*task)->getGroup();
            // Among tasks of the same group the first one goes: with groups 1, 1, 2, 2 and room
            // for three, the first task of group 2 is dropped.
            if (group <= highestGroup && group != Achievement::kNoGroup) continue;
            surplus = task;
            highestGroup = group;
        }
        active.erase(surplus);
    }
}

bool AchievementManager::hasLoadingFailed() const {
    return variables_->loadingFailed;
}

void AchievementManager::resetLoadingFailedBool() {
    variables_->loadingFailed = false;
}

void AchievementManager::languageChanged() {
    // The pointers go before the tasks they point at. loadStoredStates() then fills the list
    // again, with progress as of the last save.
    variables_->activeTasks.clear();
    variables_->tasks.clear();
    initAchievements(variables_->tasks);
    loadStoredStates();

    const Settings* settings = variables_->settings;
    // These three belong to Settings and not to the table, so their texts are reloaded in place.
    settings->checkpointTask->reloadTextsFromLocalization();
    settings->levelupTask->reloadTextsFromLocalization();
    settings->petUnlockedTask->reloadTextsFromLocalization();
}

}  // namespace aiora
