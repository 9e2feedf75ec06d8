#pragma once

#include <string>

namespace aiora {

class GameEngine;
class Settings;

// The numbers are stored.
enum AchievementState : int {
    ACHIEVEMENT_STATE_NOT_STARTED = 0,
    ACHIEVEMENT_STATE_COLLECTED = 1,
    ACHIEVEMENT_STATE_COMPLETED = 2,  // Done or skipped, and waiting for the rest of its set.
    ACHIEVEMENT_STATE_ACTIVE = 3,
};

// Only a multi-step task shows a count beside its title.
enum TaskType : int {
    TASK_SINGLE = 0,
    TASK_MULTI_STEP = 1,
};

enum AchievementType : int {
    ACHIEVEMENT_FACEBOOK_LOGIN = 0,
    ACHIEVEMENT_FACEBOOK_REQUEST_FRIENDS,
    ACHIEVEMENT_FACEBOOK_LIKE,
    ACHIEVEMENT_RATE_GAME,
    ACHIEVEMENT_REWARD_WALL,
    ACHIEVEMENT_CHECKPOINT_MESSAGE,
    ACHIEVEMENT_LEVELUP_MESSAGE,
    ACHIEVEMENT_PET_UNLOCKED_MESSAGE,
    ACHIEVEMENT_HEIGHT,
    ACHIEVEMENT_SCORE,
    ACHIEVEMENT_AIRBALLOON,
    ACHIEVEMENT_COINS,
    ACHIEVEMENT_COINS_BY_PET,
    ACHIEVEMENT_GLIDER,
    ACHIEVEMENT_BOOSTS,
    ACHIEVEMENT_PLAY_ROUNDS,
    ACHIEVEMENT_COIN_MAGNETS,
    ACHIEVEMENT_HIT_ARCH,
    ACHIEVEMENT_HIT_WATER,
    ACHIEVEMENT_ROCKET_METERS,
    ACHIEVEMENT_FLIPS,
    ACHIEVEMENT_HIT_FLYING_ROCKS,
    ACHIEVEMENT_HIT_STATUE,
    ACHIEVEMENT_BUY_PET,
    ACHIEVEMENT_BUY_CHARACTER,
    ACHIEVEMENT_UPGRADE_BOOST,
    ACHIEVEMENT_GIVE_LIFE,
    ACHIEVEMENT_REQUEST_LIFE,
};

// One goal of the task list, with its texts, state and progress; a subclass for each kind of goal does the checking.
// A task only answers whether it is done. Saving it and announcing it are the manager's.
class Achievement {
public:
    // The group of tasks that are never made active.
    static constexpr int kNoGroup = -1;

    Achievement(int target, std::string nameKey, AchievementType type, TaskType taskType);
    virtual ~Achievement() = default;

    // The task is usable only after this.
    virtual void init(int id, int group);
    virtual void reloadTextsFromLocalization();

    // The checks answer true when the goal is met. The manager calls the second and the third.
    virtual bool update(GameEngine* gameEngine);
    virtual bool update(GameEngine* gameEngine, float dt);
    virtual bool updateInMenu(Settings* settings);

    virtual int getMaxValueNeeded() const;
    virtual int getCurrentValueAchieved() const;
    // Writes "(2/5)" for a task that shows a count, and an empty text for any other.
    bool tryGetMultiTaskState(std::string& text) const;

    const std::string& getTitle() const { return title_; }
    const std::string& getDescription() const { return description_; }
    const std::string& getNameKey() const { return nameKey_; }
    std::string getAchievementID_forAnalytics() const;
    int getId() const { return id_; }
    std::string getIdText() const { return std::to_string(id_); }
    int getGroup() const { return group_; }
    AchievementType getType() const { return type_; }
    int getTarget() const { return target_; }

    AchievementState getAchievementState() const { return state_; }
    void setAchievementState_DontSaveToDisk(AchievementState state) { state_ = state; }
    int getActiveTaskInternalStatus() const { return progress_; }
    void setActiveTaskInternalStatus_DontSaveToDisk(int progress) { progress_ = progress; }

protected:
    // Before the launch and after the death.
    static bool isRoundOver(GameEngine* gameEngine);

    bool reachesTarget(int value) const { return value >= target_; }
    bool progressReachesTarget() const { return reachesTarget(progress_); }
    void addProgress(int amount);
    void fillPlaceholder(const std::string& placeholder, int value);

private:
    std::string nameKey_;
    AchievementType type_;
    TaskType taskType_;
    int target_;
    int id_ = -1;
    int group_ = kNoGroup;
    AchievementState state_ = ACHIEVEMENT_STATE_NOT_STARTED;
    int progress_ = 0;
    std::string title_;
    std::string description_;
};

}  // namespace aiora
