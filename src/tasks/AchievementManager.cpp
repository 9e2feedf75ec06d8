/*
 * Drives the task list from the stored states to the raised multiplier. The constructor builds and
 * restores the tasks; after that the game and menu passes poll the active ones and hand a finished
 * one to forceCollectAchievement(). A finished task of a set stays listed as COMPLETED until
 * collectRewardAndPopulateNewActiveTasks() marks the set COLLECTED, raises the count and refills
 * the list. activeTasks holds plain pointers to objects that tasks owns, so rebuilding tasks means
 * clearing activeTasks as well.
 */
#include "tasks/AchievementManager.h"

#include <algorithm>
#include <utility>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "game/round/GameEngine.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "tasks/AchievementManagerVariables.h"
#include "tasks/TaskTable.h"
#include "ui/IAchievementListener.h"

namespace aiora {
namespace {

bool isInState(const Achievement& task, AchievementState state) {
    return task.getAchievementState() == state;
}

bool belongsToASet(const Achievement& task) {
    return task.getGroup() != Achievement::kNoGroup;
}

}  // namespace

// The order matters: the tasks must exist before their states are loaded, and the states must be
// in place before collected tasks are counted. The multiplier comes last because it is derived
// from that count.
AchievementManager::AchievementManager(Settings* settings)
    : variables_(std::make_unique<AchievementManagerVariables>()) {
    variables_->settings = settings;
    initAchievements(variables_->tasks);
    variables_->loadingFailed = !loadStoredStates();
    // This overwrites the rejected save at once, so loadingFailed is what still tells of the
    // failure afterwards.
    if (variables_->loadingFailed) saveCurrentAchievementStatus();
    dropSurplusActiveTasks();
    calculateAmountOfCompletedTasks();
    updateLengthMultiplier();
}

AchievementManager::~AchievementManager() = default;

Settings* AchievementManager::getSettings() {
    return variables_->settings;
}

IAchievementListener* AchievementManager::getAchievementListener() const {
    const Settings* settings = variables_->settings;
    return settings->gameListener ? settings->gameListener : settings->menuListener;
}

void AchievementManager::initNewGame(Level) {
    populateActiveTasksIfNeeded(false);
}

void AchievementManager::updateDuringGame(GameEngine* gameEngine, float dt) {
    // Set when a new set was picked during a round. The counters are cleared before the checks
    // below, or the new tasks would be measured against what the round had counted for the old
    // ones.
    if (std::exchange(variables_->clearRoundCounters, false)) gameEngine->clearTaskCounters();

    for (Achievement* task : variables_->activeTasks) {
        if (!isInState(*task, ACHIEVEMENT_STATE_COMPLETED) && task->update(gameEngine, dt)) {
            forceCollectAchievement(task, true, false);
            // At most one task finishes per call; those after it in the list are checked in the
            // next one.
            return;
        }
    }
}

void AchievementManager::updateDuringMenu(bool force) {
    handlePlatformEvents();
    updateAchievementStatesInMenuNew(force);
}

void AchievementManager::updateAchievementStatesInMenuNew(bool force) {
    if (!force && getSettings()->isInGameOrPaused()) return;

    bool progressed = false;
    for (Achievement* task : variables_->activeTasks) {
        if (isInState(*task, ACHIEVEMENT_STATE_COMPLETED)) continue;
        const int progressBefore = task->getActiveTaskInternalStatus();
        if (task->updateInMenu(getSettings())) {
            forceCollectAchievement(task, true, false);
            // Leaving here skips the save below, but forceCollectAchievement() has already saved
            // all tasks, including progress made earlier in this loop.
            return;
        }
        if (task->getActiveTaskInternalStatus() != progressBefore) progressed = true;
    }
    if (progressed) saveCurrentAchievementStatus();
}

Achievement* AchievementManager::findNextTask() const {
    // The table runs in the order of its groups, so the first task that waits is also one of the lowest group.
    for (const auto& task : variables_->tasks) {
        const bool listed = std::ranges::count(variables_->activeTasks, task.get()) > 0;
        // A completed task that is not in the list, such as one that dropSurplusActiveTasks() took
        // out, still has to be collected with a set, so it waits for a place like a task that has
        // not started.
        const bool waits = isInState(*task, ACHIEVEMENT_STATE_NOT_STARTED) ||
                           (isInState(*task, ACHIEVEMENT_STATE_COMPLETED) && !listed);
        if (belongsToASet(*task) && waits) return task.get();
    }
    return nullptr;
}

// Pass true for changed when the caller has altered states that are not saved yet. They are then
// saved even if no further task can be added, as after the last set.
void AchievementManager::populateActiveTasksIfNeeded(bool changed) {
    while (std::ssize(variables_->activeTasks) < kTasksInSet) {
        Achievement* task = findNextTask();
        if (!task) break;
        // A completed task that returns to the list keeps its state; making it active would ask
        // the player to do it again.
        if (isInState(*task, ACHIEVEMENT_STATE_NOT_STARTED))
            task->setAchievementState_DontSaveToDisk(ACHIEVEMENT_STATE_ACTIVE);
        variables_->activeTasks.push_back(task);
        changed = true;
    }
    if (changed) saveCurrentAchievementStatus();
    // After a change the menu checks are forced, so a new task whose goal is already met can
    // finish at once, even during a round.
    updateDuringMenu(changed);
}

const std::vector<Achievement*>& AchievementManager::getActiveTasks() {
    populateActiveTasksIfNeeded(false);
    return variables_->activeTasks;
}

void AchievementManager::announce(Achievement* task) const {
    if (IAchievementListener* listener = getAchievementListener()) listener->showAchievementCompleted(task);
}

// With countIt false the task goes straight to COLLECTED, and nothing is saved or sent to
// analytics here. With a null task and countIt true, just the check for a full set remains. A
// skipped task is saved and reported but announces nothing.
void AchievementManager::forceCollectAchievement(Achievement* task, bool countIt, bool skipped) {
    if (task) {
        // A task without a group has no set to wait for, so it is collected right away.
        const bool waitsForItsSet = countIt && belongsToASet(*task);
        task->setAchievementState_DontSaveToDisk(waitsForItsSet ? ACHIEVEMENT_STATE_COMPLETED
                                                                : ACHIEVEMENT_STATE_COLLECTED);
        if (!skipped) announce(task);
    }
    if (!countIt) return;

    if (task) {
        saveCurrentAchievementStatus();
        Settings::aSendEvent("tasks_completed",
                             "task_" + task->getAchievementID_forAnalytics() + (skipped ? "SKIPPED" : "COMPLETED"),
                             getSettings()->getCurrentHighScoreLabelForAnalytics_IncludingLevel(), 0);
    }
    if (!skipped && hasCompletedAllActiveTasks()) announce(getSettings()->levelupTask.get());
}

// Looks for tasks that are still ACTIVE, so an empty list counts as completed.
bool AchievementManager::hasCompletedAllActiveTasks() const {
    return std::ranges::none_of(variables_->activeTasks,
                                [](const Achievement* task) { return isInState(*task, ACHIEVEMENT_STATE_ACTIVE); });
}

bool AchievementManager::allTasksInWholeGameCompleted() const {
    return std::ranges::all_of(variables_->tasks, [](const auto& task) {
        return !belongsToASet(*task) || isInState(*task, ACHIEVEMENT_STATE_COLLECTED);
    });
}

void AchievementManager::collectRewardAndPopulateNewActiveTasks() {
    if (!hasCompletedAllActiveTasks()) return;

    // The tasks must be COLLECTED before the list is refilled. Left as COMPLETED and no longer
    // listed, they would be picked by findNextTask() again.
    for (Achievement* task : std::exchange(variables_->activeTasks, {})) {
        task->setAchievementState_DontSaveToDisk(ACHIEVEMENT_STATE_COLLECTED);
        ++variables_->completedCount;
    }
    updateLengthMultiplier();
    // In mid-round the new tasks must count only what happens from now on.
    if (getSettings()->gameListener) variables_->clearRoundCounters = true;
    populateActiveTasksIfNeeded(true);
    reportMultiplier();
}

void AchievementManager::reportMultiplier() const {
    const Settings* settings = variables_->settings;
    const int level = getLengthMultiplierLevel();
    settings->getAnalyticsInterface()->setCustomMetric(METRIC_MULTIPLIER_LEVEL, level);
    for (const auto& [multiplier, id] : config::kMultiplierAchievements) {
        // The level counts from 0 and the multiplier from 1, so level 4 unlocks the entry for
        // multiplier 5.
        if (multiplier == level + 1) settings->getGooglePlayServices()->unlockAchievement(id);
    }
}

ShopItem* AchievementManager::skipItem() const {
    return variables_->settings->getSettingsPlayer()->getShopItem(SHOPITEM_SKIP_TASK);
}

int AchievementManager::getMoneyToSkipTask() const {
    return skipItem()->getItemPrice();
}

bool AchievementManager::trySkipTask(Achievement* task) {
    // The state is tested first so that money is spent just on a task that can still be skipped.
    // If the purchase fails, the task stays as it was.
    if (!isInState(*task, ACHIEVEMENT_STATE_ACTIVE) || !skipItem()->buyItemAndDecreaseMoney()) return false;
    forceCollectAchievement(task, true, true);
    populateActiveTasksIfNeeded(false);
    return true;
}

float AchievementManager::getLengthMultiplier() const {
    return variables_->multiplier;
}

int AchievementManager::getLengthMultiplierLevel() const {
    // Integer division, so an unfinished set adds nothing: with three tasks in a set, 7 collected
    // tasks give level 2 and a multiplier of 3.
    return variables_->completedCount / kTasksInSet;
}

float AchievementManager::calculateLengthMultiplier(int level) {
    return static_cast<float>(level + 1);
}

void AchievementManager::updateLengthMultiplier() {
    variables_->multiplier = calculateLengthMultiplier(getLengthMultiplierLevel());
}

void AchievementManager::calculateAmountOfCompletedTasks() {
    variables_->completedCount = static_cast<int>(std::ranges::count_if(
        variables_->tasks, [](const auto& task) { return isInState(*task, ACHIEVEMENT_STATE_COLLECTED); }));
}

bool AchievementManager::hasRatedGame() const {
    // The id serves as an index into tasks, which ties this task to its place in the table.
    return !isInState(*variables_->tasks[kRateTaskId], ACHIEVEMENT_STATE_NOT_STARTED);
}

void AchievementManager::gameHasBeenRated() {
    if (!hasRatedGame()) variables_->ratedPending = true;
}

bool AchievementManager::hasLikedFabo() const {
    return !isInState(*variables_->tasks[kLikeTaskId], ACHIEVEMENT_STATE_NOT_STARTED);
}

void AchievementManager::userLikedFabo() {
    if (!hasLikedFabo()) variables_->likedPending = true;
}

void AchievementManager::resume() {
    // Each flag is cleared as it is read, so coming back several times rewards one rating or like
    // once.
    if (std::exchange(variables_->ratedPending, false))
        forceCollectAchievement(variables_->tasks[kRateTaskId].get(), true, false);
    if (std::exchange(variables_->likedPending, false))
        forceCollectAchievement(variables_->tasks[kLikeTaskId].get(), true, false);
    variables_->levelMenuOutdated = true;
}

}  // namespace aiora
