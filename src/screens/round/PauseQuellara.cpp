/*
 * Runs the pause panel: showLayer builds its content, hideLayer tears it down, and button presses
 * go to the scene, the settings or a dialog. Since the director sleeps, visit drives the clock,
 * the carousel and the open dialogs with a fixed step for each drawn frame. Whatever opens over
 * the panel uses it as parent: disable hides the content and stops the clock, enable forgets the
 * closed dialog and starts both again. active_ tells these two conditions apart, while isVisible
 * covers the panel as a whole.
 */
#include "screens/round/PauseQuellara.h"

#include <algorithm>
#include <utility>

#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/round/GameScene.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Backdrop.h"
#include "screens/menu/BuyComplete.h"
#include "screens/menu/GetMoreCoins.h"
#include "screens/shop/TaskList.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

namespace {

enum ButtonId { kResumeButton, kTasksButton, kMusicButton, kSoundButton, kMenuButton, kExitYes, kExitNo };

// These two belong together: a frame drawn every 1/30 second is counted as 0.033 seconds. If just
// one is changed, the panel's clock runs fast or slow.
constexpr double kPausedFrameInterval = 1.0 / 30;
constexpr float kStepSeconds = 0.033f;

// The resume button appears under the finger that pressed pause.
constexpr int kButtonDelayFrames = 5;

PlomButton* addBarButton(Node* bar, IPlomButtonListener* listener, ButtonId id, Vec2 centre, Size box,
                         const std::string& image, const std::string& offImage = "") {
    // An empty offImage makes a plain button, any other a toggle. The button is returned so that
    // callers can chain further settings.
    PlomButton* button = PlomButton::create(image, offImage, centre.x, centre.y, listener, id);
    PU::scaleNodeMaxSize(button, box.width, box.height);
    button->setToggleButton(!offImage.empty());
    return bar->addChild(button);
}

// Call this after the setting has been switched, since it reports the new state, as in
// "toggle_music_on".
void sendToggleEvent(const std::string& action, bool on) {
    Settings::aSendEvent("pause", action + (on ? "on" : "off"), "", 0);
}

}  // namespace

PauseQuellara* PauseQuellara::create(GameScene* scene) {
    return make<PauseQuellara>(scene);
}

PauseQuellara::PauseQuellara(GameScene* scene) : scene_(scene), settings_(Settings::getSettingsSingleton()) {
    setVisible(false);
    if (scene) setContentSize(scene->getContentSize());
    setAnchorPoint({0, 0});
    addDimmer(this);
}

// A panel destroyed during a pause must not leave the director asleep for whatever comes next.
PauseQuellara::~PauseQuellara() {
    Director::get().resume();
}

void PauseQuellara::showLayer() {
    // A second call would add another content layer and lose the pointer to the first.
    if (isVisible()) return;
    if (settings_->isAdsEnabled()) settings_->getAdInterface()->hideBannerAd();
    Settings::aSendView("pause");

    // With the update scheduled, a director that wakes while the panel is showing is put back to
    // sleep.
    scheduleUpdate();
    buttonDelay_ = kButtonDelayFrames;
    shownTime_ = 0;
    active_ = true;
    setVisible(true);
    scene_->disable();

    content_ = addChild(Layer::create());
    content_->setContentSize(getContentSize());
    // The bar comes first: it measures barWidth_, from which the buttons and the carousel take
    // their places.
    addBar();
    addButtons();
    showPlomAds2IfPossible();
}

void PauseQuellara::hideLayer() {
    // Without this, the next update of a woken director could pause it again.
    unscheduleUpdate();
    removeContent();
    setVisible(false);
    active_ = false;
    scene_->enable();

    if (!settings_->isAdsEnabled()) return;
    AbstractAdInterface* ads = settings_->getAdInterface();
    if (Settings::isInGameAdsApproved()) {
        ads->showBannerAd(AbstractAdInterface::kBannerAtBottom, X_PLACEMENT_DEFAULT);
    } else {
        ads->hideBannerAd();
    }
}

void PauseQuellara::removeContent() {
    // The carousel is a child of content_, so it goes first and carousel_ does not outlive its
    // parent.
    removeCarousel();
    removeChild(content_);
    content_ = tasksBadge_ = nullptr;
}

// The tiles overlap by a point, so that no seam shows between them.
void PauseQuellara::addBar() {
    for (float y = 0; y < getContentSize().height;) {
        const Sprite* tile = PU::addSprite(content_, "pausebg.png", 0, y, 0.2f, 0.2f, 0, 0);
        barWidth_ = PU::getW(tile);
        // Tiles 50 points high on a panel of 320 start at 0, 49, 98 and so on up to 294, seven in
        // all. The minimum step of 1 keeps the loop from running forever if a tile has no height.
        y += std::max(1.0f, PU::getH(tile) - 1);
    }
}

void PauseQuellara::addButtons() {
    const float w = barWidth_;
    const float h = getContentSize().height;
    const float x = 0.45f * w;

    addBarButton(content_, this, kResumeButton, {x, 0.85f * h}, {0.8f * w, 0.25f * h}, "buttons/button_play.png")
        ->setUseSound(false);
    addBarButton(content_, this, kMenuButton, {x, 0.15f * h}, {0.64f * w, 0.2f * h}, "buttons/button_menu.png");

    // On a bar 100 wide the toggles are centred at 22 and 68 and are at most 38 wide, so they
    // cover 3 to 41 and 49 to 87 without touching.
    const Size toggleBox{0.38f * w, 0.15f * h};
    addBarButton(content_, this, kSoundButton, {x - 0.23f * w, 0.6f * h}, toggleBox, "buttons/button_sounds.png",
                 "buttons/button_sounds_off.png")
        ->setToggleState(!settings_->getSound());
    addBarButton(content_, this, kMusicButton, {x + 0.23f * w, 0.6f * h}, toggleBox, "buttons/button_music.png",
                 "buttons/button_music_off.png")
        ->setToggleState(!settings_->getMusic());

    if (!isKidsMode()) addTasksButton(x);
}

void PauseQuellara::addTasksButton(float x) {
    const float h = getContentSize().height;
    const PlomButton* button = addBarButton(content_, this, kTasksButton, {x, 0.4f * h}, {0.64f * barWidth_, 0.2f * h},
                                            "buttons/button_achievementsGOLD.png");
    Node* face = button->getBgNode();
    const Size size = face->getContentSize();
    // The badge is a child of the button's face and is placed in fractions of the face's size.
    tasksBadge_ = PU::addSprite(face, "notice.png", 0.12f * size.width, 0.5f * size.height, 0.23f, 0.7f);
    updateTasksBadge();
}

void PauseQuellara::updateTasksBadge() {
    // In kids mode there is no tasks button, so the badge stays null.
    if (!tasksBadge_) return;
    const AchievementManager* tasks = settings_->getAchievementManager();
    // The badge calls the player to the list when the current tasks are all done, but not once the
    // whole game has none left.
    tasksBadge_->setVisible(tasks->hasCompletedAllActiveTasks() && !tasks->allTasksInWholeGameCompleted());
}

bool PauseQuellara::isKidsMode() const {
    return settings_->getSettingsPlayer()->getConsumableItem(CONSUMABLE_KIDS_MODE)->isEnabled();
}

void PauseQuellara::pauseDirector() {
    Director::get().pause();
    Director::get().setFrameInterval(kPausedFrameInterval);
}

// This runs only when something has woken the director, as a reward or a return to the foreground does.
void PauseQuellara::update(float) {
    if (isVisible()) pauseDirector();
}

// The stepping comes before the drawing, so the frame shows the new state. carousel_ is tested
// after updatefromvisit, which may have removed or replaced it.
void PauseQuellara::visit(Canvas& canvas) {
    if (isVisible()) {
        if (buttonDelay_ > 0) --buttonDelay_;
        updatefromvisit(kStepSeconds);
        if (carousel_) carousel_->update(kStepSeconds);
    }
    IDialogParent::visit(canvas);
}

void PauseQuellara::updatefromvisit(float dt) {
    if (coinOffers_) coinOffers_->updateFromPause(dt);
    if (taskList_) taskList_->updateFromPause(dt);
    if (rewardNotice_) rewardNotice_->updateFromVisit(dt);
    // Open dialogs have had their step by now. The panel's own clock waits while it is disabled,
    // so the carousel does not move on unseen.
    if (!active_) return;

    shownTime_ += dt;
    updateCarouselTiming();
    updateTasksBadge();
}

// Presses are refused for the first five drawn frames, and while the panel is hidden or disabled.
bool PauseQuellara::plomButtonPressable(int) {
    return active_ && isVisible() && buttonDelay_ == 0;
}

void PauseQuellara::plomButtonPressed(int id) {
    switch (id) {
        case kResumeButton: scene_->menuResumeCallback(this); break;
        case kTasksButton: showTaskList(); break;
        case kMusicButton:
            settings_->toggleMusic();
            sendToggleEvent("toggle_music_", settings_->getMusic());
            break;
        case kSoundButton:
            settings_->toggleSound();
            sendToggleEvent("toggle_sfx_", settings_->getSound());
            break;
        case kMenuButton: showExitDialog(); break;
        case kExitYes:
            // The director is woken for the way out, and must stay awake.
            unscheduleUpdate();
            scene_->menuExitCallback(this, true);
            break;
        case kExitNo: exitDialog_->closeThisOrChildDialog(); break;
    }
}

// One press closes one thing. The task list and the coin offers are first asked to handle the key
// themselves, and are closed only if they decline.
bool PauseQuellara::handlesBackPressedItself() {
    if (taskList_) {
        if (!taskList_->handlesBackButtonItself()) taskList_->close();
    } else if (coinOffers_) {
        if (!coinOffers_->handlesBackButtonItself()) coinOffers_->close();
    } else if (rewardNotice_) {
        rewardNotice_->close();
    } else if (exitDialog_) {
        exitDialog_->closeThisOrChildDialog();
    } else {
        return false;
    }
    return true;
}

void PauseQuellara::showExitDialog() {
    // The panel is both parent and listener, so the answers arrive in plomButtonPressed as
    // kExitYes and kExitNo.
    exitDialog_ = PlomDialog::create(this, this, {0.6f, 0.6f});
    exitDialog_->setTitle(Localization::getStr("reallyexitpausetopic"));
    exitDialog_->setBody(Localization::getStr("reallyexitpausetext"));
    exitDialog_->addTextButton(Localization::getStr("yes"), kExitYes);
    exitDialog_->addTextButton(Localization::getStr("no"), kExitNo);
    exitDialog_->show();
}

// One thing is open at a time, and the round's banner, which asks for the list too, can be tapped through any of them.
void PauseQuellara::showTaskList() {
    if (!active_) return;
    taskList_ = TaskList::create(settings_->getAchievementManager(), this, {1, 1}, false, nullptr);
    taskList_->show();
}

void PauseQuellara::dialogGetMoreCoins() {
    if (taskList_) {
        taskList_->close();
        // Set after the close, not before: closing leads to enable, which would use up the flag
        // and open the list again under the coin offers.
        reopenTaskList_ = true;
    }
    getMoreCoins(true);
}

void PauseQuellara::getMoreCoins(bool withExplanation) {
    if (coinOffers_) return;
    coinOffers_ = GetMoreCoins::create(this, settings_, withExplanation, {1, 1});
    coinOffers_->show();
}

void PauseQuellara::purchaseStatusChanged(bool ok, BillingEnum item) {
    // Each closing would bring the task list back at once; it is to come after the notice.
    const bool reopenTaskList = std::exchange(reopenTaskList_, false) || taskList_;
    if (rewardNotice_) rewardNotice_->close();
    if (taskList_) taskList_->close();
    if (coinOffers_) coinOffers_->close();
    if (exitDialog_) exitDialog_->closeThisOrChildDialog();

    rewardNotice_ = BuyComplete::create(this, item, ok);
    rewardNotice_->show();
    // From here on, closing the notice leads to enable, which opens the list again.
    reopenTaskList_ = reopenTaskList;
}

void PauseQuellara::disable() {
    active_ = false;
    if (content_) content_->setVisible(false);
}

// active_ must be true before showTaskList, which otherwise returns at once. The pointers are only
// forgotten here, and the flag is cleared as it is read, so the list comes back once and not after
// each closing.
void PauseQuellara::enable() {
    active_ = true;
    taskList_ = nullptr;
    coinOffers_ = nullptr;
    rewardNotice_ = nullptr;
    exitDialog_ = nullptr;
    if (content_) content_->setVisible(true);
    if (std::exchange(reopenTaskList_, false)) showTaskList();
}

}  // namespace aiora
