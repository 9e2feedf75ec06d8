/*
 * Gives a task its default behaviour: localised texts, a progress counter and the count shown
 * beside the title. init() loads the texts and resets state and progress, so stored values have to
 * be put back after it. The plain and menu checks answer false here, and the timed check falls
 * back on the plain one, so a subclass overrides just the check that suits its goal.
 */
#include "tasks/Achievement.h"

#include <fmt/core.h>

#include <utility>

#include "game/round/GameEngine.h"
#include "model/Saturate.h"
#include "ui/Localization.h"

namespace aiora {

Achievement::Achievement(int target, std::string nameKey, AchievementType type, TaskType taskType)
    : nameKey_(std::move(nameKey)), type_(type), taskType_(taskType), target_(target) {}

void Achievement::init(int id, int group) {
    reloadTextsFromLocalization();
    id_ = id;
    group_ = group;
    progress_ = 0;
    state_ = ACHIEVEMENT_STATE_NOT_STARTED;
}

void Achievement::reloadTextsFromLocalization() {
    title_ = Localization::getStr(nameKey_);
    description_ = Localization::getStr(nameKey_ + "_desc");
    fillPlaceholder("X", target_);
}

void Achievement::fillPlaceholder(const std::string& placeholder, int value) {
    Localization::replaceAllInPlace(title_, placeholder, std::to_string(value));
    Localization::replaceAllInPlace(description_, placeholder, std::to_string(value));
}

bool Achievement::update(GameEngine*) {
    return false;
}

bool Achievement::update(GameEngine* gameEngine, float) {
    return update(gameEngine);
}

bool Achievement::updateInMenu(Settings*) {
    return false;
}

// A single task is all or nothing: with a target of 500 it still needs just 1.
int Achievement::getMaxValueNeeded() const {
    return taskType_ == TASK_MULTI_STEP ? target_ : 1;
}

// A completed or collected task reports the full count, whatever progress_ holds, so a skipped
// task with target 5 reads (5/5).
int Achievement::getCurrentValueAchieved() const {
    if (state_ == ACHIEVEMENT_STATE_NOT_STARTED) return 0;
    return state_ == ACHIEVEMENT_STATE_ACTIVE ? progress_ : getMaxValueNeeded();
}

bool Achievement::tryGetMultiTaskState(std::string& text) const {
    const bool showsCount = getMaxValueNeeded() >= 2;
    text = showsCount ? fmt::format("({}/{})", getCurrentValueAchieved(), getMaxValueNeeded()) : "";
    return showsCount;
}

std::string Achievement::getAchievementID_forAnalytics() const {
    return fmt::format("{}_{}", nameKey_, target_);
}

bool Achievement::isRoundOver(GameEngine* gameEngine) {
    const GameState state = gameEngine->getGameState();
    return state == GAME_STATE_WAITING || state == GAME_STATE_DEAD;
}

void Achievement::addProgress(int amount) {
    progress_ = saturatedSum(progress_, amount);
}

}  // namespace aiora
