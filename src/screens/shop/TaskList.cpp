/*
 * Runs the panel of active tasks: it takes the claiming tap, offers skips for coins and shows task
 * descriptions in dialogs. create() builds the panel and show() then disables the owner. When the
 * set is complete, the buttons are blocked and a tap anywhere collects the reward, after which the
 * rows are rebuilt from the manager's new tasks. An open dialog is held in dialog_ until enable()
 * clears it, and enable() also pays out a reward that was waiting for the dialog to close.
 */
#include "screens/shop/TaskList.h"

#include <utility>

#include "app/Settings.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Prompts.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/ShopMenu.h"
#include "screens/shop/TaskPicture.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/Achievement.h"
#include "tasks/AchievementManager.h"
#include "ui/Audio.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomDialog.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kPanelZ = 995;

void sendEvent(const Settings* settings, const std::string& action) {
    Settings::aSendEvent("tasklist", action, "", settings->getSettingsPlayer()->getCoinsWithoutConsumables());
}

}  // namespace

TaskList* TaskList::create(AchievementManager* manager, IDialogParent* owner, Vec2 ratio, bool withPlayButton,
                           ShopMenu* shop) {
    auto* list = make<TaskList>(manager, owner, shop);
    placePanel(list, owner, ratio);
    addBackdrop(list, "gameoverbg.png", 180, -2);
    // The order matters: the buttons take the size of the placed panel, and updateTaskList() goes
    // through the children of buttons_, which addButtons() creates.
    list->addButtons(withPlayButton);
    list->updateTaskList(false);
    return owner->addChild(list, kPanelZ);
}

TaskList::TaskList(AchievementManager* manager, IDialogParent* owner, ShopMenu* shop)
    : manager_(manager), settings_(manager->getSettings()), owner_(owner), shop_(shop) {
    setTouchMode(TouchMode::AllAtOnce);
    scheduleUpdate();
}

void TaskList::show() {
    owner_->disable();
    Settings::aSendView("tasks");
}

void TaskList::close() {
    // The owner is enabled while the panel is still attached; in the shop this clears the pointer
    // to the list before the list is removed.
    owner_->enable();
    removeFromParent();
}

bool TaskList::handlesBackButtonItself() {
    if (!dialog_) return false;
    closeDialog();
    return true;
}

void TaskList::disable() {
    enabled_ = false;
    content_->setVisible(false);
    buttons_->setVisible(false);
}

void TaskList::enable() {
    enabled_ = true;
    dialog_ = nullptr;
    // Holds off touches and buttons until the next update() lifts the block.
    blockedThisFrame_ = true;
    content_->setVisible(true);
    buttons_->setVisible(true);
    Settings::aSendView("tasklist");
    // The flag is cleared as it is read, so a reward put off by onTouchesEnded() is collected
    // once, and closing a later dialog does not collect another.
    if (std::exchange(pendingReward_, false)) showRewardAnim();
}

void TaskList::update(float) {
    blockedThisFrame_ = false;
    // With the whole game done, updateTaskList() returns before it records the two flags compared
    // below. Without this exit a difference in them would rebuild the panel every frame.
    if (manager_->allTasksInWholeGameCompleted()) return;
    if (builtLoggedIn_ != settings_->isLoggedToFabo() ||
        builtHasRequestedFriends_ != settings_->getSettingsPlayer()->getHasRequestedFriends()) {
        updateTaskList(false);
    }
}

void TaskList::updateFromPause(float dt) {
    for (const ActionPtr& animation : multiplierAnimations_) {
        if (!animation->isDone()) animation->step(dt);
    }
    // Called by hand as well, so that the block after a dialog is lifted and a login is noticed
    // during a pause.
    update(dt);
}

// The second test matters at the very end of the game: if the last set still counted as claimable,
// the buttons would be hidden and blocked, leaving no button to close the panel.
bool TaskList::canClaim() const {
    return manager_->hasCompletedAllActiveTasks() && !manager_->allTasksInWholeGameCompleted();
}

void TaskList::onTouchesEnded(Touches) {
    if (blockedThisFrame_ || !enabled_ || !canClaim()) return;
    // The first reward is explained before it is given. At level 0 the tap opens the help dialog
    // and enable() collects once that closes; from level 1 on the tap collects at once.
    if (manager_->getLengthMultiplierLevel() < 1) {
        pendingReward_ = true;
        showInfo(true);
        sendEvent(settings_, "first_reward_claimed");
    } else {
        showRewardAnim();
        sendEvent(settings_, "reward_claimed");
    }
}

// While a reward waits no button takes the touch, so that a tap anywhere claims it.
bool TaskList::plomButtonPressable(int) {
    return !blockedThisFrame_ && enabled_ && !canClaim();
}

void TaskList::plomButtonPressed(int id) {
    // Turns an id into a row only if that row exists. With three tasks, id 6 is no skip button, as
    // 6 - 2 = 4 is too large, but 6 - 5 = 1 confirms the skip of row 1. The first ids lie three
    // apart, so a fourth task would make id 5 ambiguous.
    const auto isRowOf = [&](ButtonId first) { return id >= first && id - first < std::ssize(tasks_); };

    if (id == kCloseButton) {
        close();
    } else if (id == kPlayButton) {
        // A list created with a play button therefore needs a shop that is not null.
        shop_->playButtonFromTaskListPressed();
    } else if (isRowOf(kFirstSkipButton)) {
        showBuyCompletion(id - kFirstSkipButton);
    } else if (isRowOf(kFirstConfirmSkipButton)) {
        trySkipTask(id - kFirstConfirmSkipButton);
    } else if (isRowOf(kFirstRowButton)) {
        showTaskDescription(id - kFirstRowButton);
    } else if (id == kLoginButton) {
        Settings::aSendView("login_to_fb_from_tasks");
        settings_->getFacebookInterface()->authorizeUser();
        closeDialog();
    } else if (id == kInviteButton) {
        inviteFriendsIfLoggedIn();
        if (settings_->isLoggedToFabo()) Settings::aSendView("request_friends_from_tasks");
        closeDialog();
    }
}

void TaskList::showRewardAnim() {
    // Collecting comes first, because updateTaskList() reads the new tasks and the new multiplier
    // from the manager.
    manager_->collectRewardAndPopulateNewActiveTasks();
    updateTaskList(true);
    Audio::getAudio()->playSound(SOUND_OSTO2_A);
}

void TaskList::showInfo(bool first) {
    PlomDialog* dialog = PlomDialog::create(this, this, {0.83f, 0.83f});
    if (first) dialog->setTitle(Localization::getStr("firsttasksdone"));
    dialog->setBody(Localization::getStr("taskshelp"));
    dialog->setThumb(Sprite::create("characters/character_regular_big.png"), false);
    showDialog(dialog);
}

void TaskList::showBuyCompletion(int row) {
    closeDialog();
    Settings::aSendView("task_skip_dialog_" + tasks_[row]->getIdText());

    const int price = manager_->getMoneyToSkipTask();
    const int coins = settings_->getCoinsNew();
    std::string body = Localization::getStrReplace("skiptaskcontent", "%d", std::to_string(price));
    Localization::replaceAllInPlace(body, "%t", std::to_string(coins));

    PlomDialog* dialog = PlomDialog::create(this, this, {0.8f, 0.8f});
    dialog->setTitle(Localization::getStr("skiptasklong"));
    dialog->setBody(body);
    // Both captions share one id, and trySkipTask() decides again when it is pressed. At a price
    // of 300, a player with 200 coins is offered more coins, while one with exactly 300 can skip.
    dialog->addTextButton(Localization::getStr(coins < price ? "getmorecoins" : "skiptasklong"),
                          kFirstConfirmSkipButton + row);
    dialog->setThumb(Sprite::create("achievement_icon.png"), false);
    showDialog(dialog);
}

void TaskList::trySkipTask(int row) {
    closeDialog();
    Achievement* task = tasks_[row];
    // The state and the coins are checked at the press, since either may have changed while the
    // dialog was open.
    if (task->getAchievementState() != ACHIEVEMENT_STATE_ACTIVE) return;
    if (settings_->getCoinsNew() < manager_->getMoneyToSkipTask()) {
        owner_->dialogGetMoreCoins();
        // Nothing may follow here, because the shop answers the call above by closing this list.
        return;
    }

    manager_->trySkipTask(task);
    updateTaskList(false);
    if (shop_) shop_->updateCoinRelatedStuff();
    // The shop already does this through updateCoins(); the call is needed for a list opened
    // without a shop.
    settings_->getMenuScene()->updateCoinRelatedThings();
    Audio::getAudio()->playSound(SOUND_OSTO2_A);
    sendEvent(settings_, "task_skip_confirmed_" + task->getAchievementID_forAnalytics());
}

void TaskList::showTaskDescription(int row) {
    const Achievement* task = tasks_[row];
    PlomDialog* dialog = PlomDialog::create(this, this, {PU::isSmallFont() ? 0.9f : 0.8f, 0.8f});
    dialog->setTitle(task->getTitle());
    dialog->setBody(task->getDescription() + "\n\n" + Localization::getStr("tasksinfo"));
    Settings::aSendView("task_description_" + task->getIdText());

    if (task->getAchievementState() == ACHIEVEMENT_STATE_ACTIVE) {
        const bool loggedIn = settings_->isLoggedToFabo();
        // The extra button appears only where it can help: login while logged out, and the friend
        // request once logged in. When either changes the account's state, update() notices and
        // rebuilds the rows.
        if (task->getType() == ACHIEVEMENT_FACEBOOK_LOGIN && !loggedIn) {
            dialog->addTextButton(Localization::getStr("pleaseloginfabo"), kLoginButton);
        } else if (task->getType() == ACHIEVEMENT_FACEBOOK_REQUEST_FRIENDS && loggedIn) {
            dialog->addTextButton(Localization::getStr("requestfriend"), kInviteButton);
        }
    }
    dialog->setThumb(createTaskPicture(task->getType()), false);
    showDialog(dialog);
}

void TaskList::showDialog(PlomDialog* dialog) {
    dialog->addClosebutton(PlomDialog::kCloseByItself);
    dialog->show();
    dialog_ = dialog;
}

// Closes one level only, unlike the shop's closeDialog(), which repeats until its pointer is
// empty.
void TaskList::closeDialog() {
    if (dialog_) dialog_->closeThisOrChildDialog();
}

}  // namespace aiora
