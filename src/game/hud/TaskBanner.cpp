/*
 * Slides a strip in at the top of the window for one task at a time. show() lays the task out,
 * runs the slide and remembers the task for withdraw(). Whether the banner is busy is read from
 * the strip's visibility, so the slide must end by hiding it, or the queue would stop. Tasks are
 * held by plain pointer and must outlive their stay here.
 */
#include "game/hud/TaskBanner.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "tasks/Achievement.h"
#include "ui/Motion.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {
using namespace engine;

namespace {

constexpr int kContentZ = 2;
constexpr int kIdleButton = 0;
constexpr Color kLifeTint{255, 150, 150};
constexpr Color kPetTint{180, 180, 255};

}  // namespace

// Everything on the banner is centred on its origin.
TaskBanner::TaskBanner(const HudLayout& layout, IPlomButtonListener* listener)
    : hiddenPosition_(layout.at(0.5f, 1 + kHeightShare / 2)),
      shownPosition_(layout.at(0.5f, 1 - kHeightShare / 2)),
      banner_(layout.scene->addChild(Node::create(), kBannerZ)),
      button_(banner_->addChild(PlomButton::create("taskprogressbar.png", "", 0, 0, listener, kIdleButton))),
      title_(banner_->addChild(BitmapLabel::create("", PU::getDefaultFont()), kContentZ)) {
    // The button and emblems are scaled by shares of this node, so its size comes first.
    banner_->setContentSize({kWidthShare * layout.window.width, kHeightShare * layout.window.height});
    PU::scaleNodeNoAspect(banner_, button_, 1, 1);
    title_->setAnchorPoint({0, 0.5f});
    icon_ = addEmblem("achievement_icon.png", 0.2f, 0.9f);
    heart_ = addEmblem("shopmenu/heart2.png", 0.17f, 0.85f);
    hide();
}

Sprite* TaskBanner::addEmblem(std::string_view picture, float widthShare, float heightShare) {
    Sprite* emblem = banner_->addChild(Sprite::create(picture), kContentZ);
    emblem->setAnchorPoint({1, 0.5f});
    PU::scaleNode(banner_, emblem, widthShare, heightShare);
    return emblem;
}

void TaskBanner::show(Achievement& task) {
    layOut(task);
    slideIn(task.getType() == ACHIEVEMENT_LEVELUP_MESSAGE);
    shown_ = &task;
}

void TaskBanner::layOut(const Achievement& task) {
    const bool life = task.getType() == ACHIEVEMENT_CHECKPOINT_MESSAGE;
    const bool pet = task.getType() == ACHIEVEMENT_PET_UNLOCKED_MESSAGE;
    // The pet's picture is made the first time a pet is announced; until then pet_ is null and the
    // loop below skips it.
    if (pet && !pet_) pet_ = addEmblem("pets/kaustiframe1.png", 0.17f, 0.85f);
    button_->getBgNode()->setColor(life ? kLifeTint : pet ? kPetTint : kWhite);

    title_->setString(task.getTitle());
    PU::scaleNode(banner_, title_, 0.8f, 0.9f);
    const float emblemWidth = PU::getW(icon_);
    // The emblem is anchored by its right edge and the title by its left, so both meet here. With
    // an emblem 40 wide and a title of 160, emblemRight is -60: the emblem spans -100 to -60 and
    // the title starts at -52, after a gap of 8.
    const float emblemRight = (emblemWidth - PU::getW(title_)) / 2;
    title_->setPosition(emblemRight + 0.2f * emblemWidth, 0);

    const Sprite* shown = life ? heart_ : pet ? pet_ : icon_;
    for (Sprite* emblem : {icon_, heart_, pet_}) {
        if (!emblem) continue;
        emblem->setPosition(emblemRight, 0);
        emblem->setVisible(emblem == shown);
    }
}

void TaskBanner::slideIn(bool stay) {
    // Ends any slide still running and resets the button's id, so the id for a staying banner must
    // be set after this.
    hide();
    banner_->setVisible(true);
    const ActionPtr enter = smooth(act::moveTo(1, shownPosition_));
    if (stay) {
        button_->setIdentifier(kOpenTaskListButton);
        banner_->runAction(enter);
    } else {
        const ActionPtr leave = act::easeIn(act::moveTo(0.75f, hiddenPosition_), 2);
        // In 1 s, wait 3, out 0.75: after 4.75 s the last action hides the strip and frees it for
        // the next task.
        banner_->runAction(act::sequence({enter, act::delay(3), leave, act::hide()}));
    }
}

void TaskBanner::hide() {
    button_->setIdentifier(kIdleButton);
    banner_->stopAllActions();
    banner_->setPosition(hiddenPosition_);
    banner_->setVisible(false);
}

void TaskBanner::withdraw() {
    if (!isShowing()) return;
    queue_.push_front(shown_);
    hide();
}

bool TaskBanner::isShowing() const {
    return banner_->isVisible();
}

bool TaskBanner::isInviting() const {
    return button_->getIdentifier() == kOpenTaskListButton;
}

// The task leaves the queue here, so the caller has to show it or it is lost.
Achievement* TaskBanner::takeNextIfFree() {
    if (queue_.empty() || isShowing()) return nullptr;
    Achievement* task = queue_.front();
    queue_.pop_front();
    return task;
}

}  // namespace aiora
