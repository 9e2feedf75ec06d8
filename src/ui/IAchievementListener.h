#pragma once

namespace aiora {

class Achievement;
enum BillingEnum : int;

// The running scene as the task manager sees it: the place to announce completed tasks and credited rewards.
class IAchievementListener {
public:
    virtual ~IAchievementListener() = default;

    virtual void showAchievementCompleted(Achievement* task) = 0;
    // A watched video or the reward wall has paid.
    virtual void purchaseStatusChanged(bool ok, BillingEnum item) = 0;
    // False while the round is paused, and after it.
    virtual bool isGameOn() = 0;
    virtual bool isGameOver() = 0;
};

}  // namespace aiora
