#pragma once

#include <vector>

#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"

namespace aiora {

class Achievement;
class AchievementManager;
class PlomButton;
class PlomDialog;
class Settings;
class ShopMenu;

// The panel of the three active tasks, where the player reads them, skips them for coins and claims their reward.
// The menu and the pause panel open it to look at; the shop opens it with a play button on the way into a round.
class TaskList : public IDialogParent, public IPlomButtonListener {
public:
    // Adds the panel to its owner, which then calls show(). `shop` is null unless the shop is the owner.
    static TaskList* create(AchievementManager* manager, IDialogParent* owner, engine::Vec2 ratio, bool withPlayButton,
                            ShopMenu* shop);
    TaskList(AchievementManager* manager, IDialogParent* owner, ShopMenu* shop);

    void show();
    void close();

    // True when a dialog over the panel took the key.
    bool handlesBackButtonItself();

    // The frame's work while the director is paused.
    void updateFromPause(float dt);

    void update(float dt) override;
    void onTouchesEnded(engine::Touches touches) override;

    void disable() override;
    void enable() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

private:
    // The buttons of row i have the ids kFirst... + i.
    enum ButtonId {
        kCloseButton = 0,
        kPlayButton = 1,
        kFirstSkipButton = 2,
        kFirstConfirmSkipButton = 5,
        kFirstRowButton = 8,
        kLoginButton = 13,
        kInviteButton = 14,
    };

    void addButtons(bool withPlayButton);
    void updateTaskList(bool animate);
    void addHeader();
    void addMultiplier(bool animate);
    void addRow(int row);
    PlomButton* addSkipButton(int row, float y);
    void addProgress();

    bool canClaim() const;
    void showRewardAnim();
    void showInfo(bool first);
    void showBuyCompletion(int row);
    void trySkipTask(int row);
    void showTaskDescription(int row);
    void showDialog(PlomDialog* dialog);
    void closeDialog();

    AchievementManager* manager_;
    Settings* settings_;
    IDialogParent* owner_;
    ShopMenu* shop_;
    std::vector<Achievement*> tasks_;

    PlomDialog* dialog_ = nullptr;
    engine::Node* content_ = nullptr;
    engine::Node* buttons_ = nullptr;
    // Kept so that they can be stepped by hand while the director is paused.
    std::vector<engine::ActionPtr> multiplierAnimations_;

    bool enabled_ = true;
    // The touch that closes a dialog must not also claim the reward.
    bool blockedThisFrame_ = false;
    bool pendingReward_ = false;
    bool builtLoggedIn_ = false;
    bool builtHasRequestedFriends_ = false;
};

}  // namespace aiora
