#include <algorithm>

#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Buttons.h"
#include "screens/common/Palette.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/TaskList.h"
#include "tasks/Achievement.h"
#include "tasks/AchievementManager.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kRowButtonZ = 100;
constexpr int kCornerButtonZ = 101;
constexpr int kTasksPerSet = 3;

// In fractions of the panel's height and width.
constexpr float kRowHeight = 0.16f;
constexpr float kGap = 0.02f;
// A row's text, in the panel's heights over 600. The small font is drawn larger, and on the smallest screens larger
// still, as far as the row holds the lines.
constexpr float kRowTextScale = 0.31f;
constexpr float kSmallRowTextScale = 0.682f;
constexpr float kLargestSmallRowTextScale = 0.9f;
constexpr float kRowTextShare = 0.85f;
// Down to no less than the small font's own scale.
constexpr float kSmallRowTextStep = 0.04f;
constexpr PU::ShrinkSteps kSmallRowTextSteps{
    kLargestSmallRowTextScale, kSmallRowTextStep,
    static_cast<int>((kLargestSmallRowTextScale - kSmallRowTextScale) / kSmallRowTextStep)};

// How far the task plaque stands above the panel's bottom edge, in its own heights.
constexpr float kPlaqueFoot = 4.0f / 128;

constexpr Color kRewardFlash{50, 255, 50};
// The laurel green of the part of the plaque that is done.
constexpr Color kProgressTint{110, 185, 95};

bool isDone(const Achievement* task) {
    const AchievementState state = task->getAchievementState();
    return state == ACHIEVEMENT_STATE_COMPLETED || state == ACHIEVEMENT_STATE_COLLECTED;
}

std::string rowText(const Achievement* task) {
    std::string progress;
    return task->tryGetMultiTaskState(progress) ? task->getTitle() + " " + progress : task->getTitle();
}

void addStateIcon(Node* row, bool done, float x, float size) {
    const float y = row->getContentSize().height / 2;
    Sprite* icon = PU::addSpriteMaxSize(row, done ? "achievement_icon.png" : "checkoff.png", x, y, size, size);
    if (!done) return;
    icon->setRotation(5);
    rockForever(icon, -10);
}

// The text wraps anew at every scale, so it is tried step by step from the largest.
void fitRowText(BitmapLabel& text, float unit, float room) {
    if (!PU::isSmallFont()) return text.setScale(kRowTextScale * unit);
    PU::shrinkInSteps(text, unit, kSmallRowTextSteps, [&] { return PU::getH(&text) <= room; });
}

}  // namespace

void TaskList::addButtons(bool withPlayButton) {
    buttons_ = addChild(Layer::create(), -1);
    buttons_->setContentSize(getContentSize());

    const Vec2 corner = settings_->getMenuScene()->getPlayButtonPos();
    if (withPlayButton) {
        addPlayButton(buttons_, corner, 0.17f, this, kPlayButton, kCornerButtonZ);
        addBackButton(buttons_, "buttons/button_exit.png", this, kCloseButton, kCornerButtonZ);
    } else {
        addImageButton(buttons_, "buttons/button_close.png", corner, {0.17f, 0.17f}, this, kCloseButton,
                       kCornerButtonZ);
    }
}

void TaskList::updateTaskList(bool animate) {
    removeChild(content_);
    multiplierAnimations_.clear();
    content_ = addChild(Layer::create());
    content_->setContentSize(getContentSize());
    content_->setVisible(enabled_);
    tasks_ = manager_->getActiveTasks();

    // There is no way on until a waiting reward has been claimed.
    for (Node* button : buttons_->getChildren()) button->setVisible(!canClaim());

    if (manager_->allTasksInWholeGameCompleted()) {
        const auto [w, h] = getContentSize();
        PU::addLabelCentered(content_, Localization::getStr("alltasksdone"), w / 2, h / 2, 0.65f * w, 0.4f * h);
        return;
    }

    builtLoggedIn_ = settings_->isLoggedToFabo();
    builtHasRequestedFriends_ = settings_->getSettingsPlayer()->getHasRequestedFriends();
    addHeader();
    addMultiplier(animate);
    for (int row = 0; row < std::ssize(tasks_); ++row) addRow(row);
    addProgress();
}

void TaskList::addHeader() {
    const auto [w, h] = getContentSize();
    PU::addLabel(content_, Localization::getStr("tasks"), 0.05f * w, 0.92f * h, 0.6f * w, 0.15f * h, 0, 0.5f, 4);
    PU::addSpriteMaxSizeNoAspect(content_, "fadeout.png", 0, h, w, 0.15f * h, 0, 1)->setOpacity(150);
}

void TaskList::addMultiplier(bool animate) {
    const auto [w, h] = getContentSize();
    Node* holder = PU::addNode(content_, w / 2, 0.8f * h, 0, 0);
    const std::string text = Localization::format("taskreward", static_cast<int>(manager_->getLengthMultiplier()));
    Node* label = PU::addLabel(holder, text, 0, 0, 0.7f * w, 0.08f * h, 0.5f, 0.5f, 5);
    label->setColor(animate ? kRewardFlash : kHighlightYellow);
    if (!animate) return;

    multiplierAnimations_ = {holder->runAction(thereAndBack(smooth(act::scaleBy(0.2f, 1.3f)))),
                             label->runAction(act::tintTo(2, kHighlightYellow))};
}

void TaskList::addRow(int row) {
    const auto [w, h] = getContentSize();
    const Achievement* task = tasks_[row];
    const float height = kRowHeight * h;
    const float gap = kGap * w;
    const float iconSize = height - 2 * gap;
    const float y = 0.69f * h - row * (height + gap / 2);

    PlomButton* question = addImageButton(content_, "buttons/button_question.png", {0, y}, {0.25f, 0.6f * kRowHeight},
                                          this, kFirstRowButton + row, kRowButtonZ);
    question->setPositionX(PU::getW(question) / 2 + 0.05f * w + gap);
    const float leftReserve = 1.1f * PU::getW(question) + 2 * gap;
    const float rightReserve = isDone(task) ? gap : PU::getW(addSkipButton(row, y)) + 2 * gap;

    Node* face = PU::addCappedXBg(nullptr, "titlebg.png", 56, 0, 0, 0.9f * w, height);
    PlomButton* button = addNodeButton(content_, face, {w / 2, y}, this, kFirstRowButton + row);
    button->setSelectedScale(1);
    button->setTouchPaddings(-leftReserve, 0, -rightReserve, 0);

    const float wrapWidth = 0.95f * w - leftReserve - rightReserve - iconSize - 3 * gap;
    BitmapLabel* text = face->addChild(BitmapLabel::create(rowText(task), PU::getDefaultFont(), wrapWidth));
    fitRowText(*text, h / 600, kRowTextShare * height);
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(leftReserve + iconSize + gap, height / 2);
    addStateIcon(face, isDone(task), leftReserve + iconSize / 2, iconSize);
}

PlomButton* TaskList::addSkipButton(int row, float y) {
    const float w = getContentSize().width;
    PlomButton* skip = PlomButton::createTextButton("buttons/buttonbg.png", "", Localization::getStr("skiptask"), 15, 0,
                                                    y, this, kFirstSkipButton + row, 200, 87);
    PU::scaleNode(this, skip, 0.25f, 0.6f * kRowHeight);
    skip->setPositionX(0.95f * w - PU::getW(skip) / 2 - kGap * w);
    return content_->addChild(skip, kRowButtonZ);
}

void TaskList::addProgress() {
    const float centre = getContentSize().width / 2;
    Sprite* frame = PU::addSprite(content_, "taskprogress.png", centre, 0, 0.7f, 0.25f, 0.5f, 0);
    // The plinth is painted down to the picture's foot; standing on the screen's very edge, it would look cut off.
    const float foot = PU::getH(frame) * kPlaqueFoot;
    frame->setPositionY(foot);

    // The groove of the frame's 512 x 128 picture.
    const float width = PU::getW(frame) * 368 / 512;
    const float height = PU::getH(frame) * 62 / 128;
    const float bottom = foot + height * 15.5f / 128;

    const auto done = std::ranges::count_if(tasks_, isDone);
    if (done > 0) {
        // The pale stone is tinted, or the white lettering over it could hardly be read.
        PU::addSpriteMaxSizeNoAspect(content_, "taskprogressbar.png", centre - width / 2, bottom,
                                     done * width / kTasksPerSet, height, 0, 0)
            ->setColor(kProgressTint);
    }

    const std::string key = done < kTasksPerSet ? "taskprogress" + std::to_string(done) : "taskclaim";
    Node* label = PU::addLabelCentered(content_, Localization::getStr(key), centre, bottom + height / 2, 0.95f * width,
                                       height, 0.5f, 0.5f, 5);
    if (canClaim()) pulseForever(label, 1.02f, 0.45f, 1);
}

}  // namespace aiora
