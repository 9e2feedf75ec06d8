/*
 * Turns the first touch of a group into a drag of the row, and its release into a tap or a glide
 * to a whole slide. A touch that begins inside stops the running move and opens the drag; moves
 * shift the position and log their steps; lifting the finger or leaving the box ends it. The
 * animation started on release is carried out by update, whose clock also times the taps.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ui/ISlideMenuListener.h"
#include "ui/PU.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

namespace {

constexpr float kMaxTapSeconds = 0.3f;
constexpr float kMaxTapDistance = 25;
// In slides.
constexpr float kMaxOvershoot = 0.5f;
constexpr float kMinFlingStep = 0.02f;
constexpr float kRubberBandStiffness = 1.6f;

}  // namespace

bool SlideMenu::takesTouches() const {
    return enabled_ && isVisible() && getParent() && getParent()->isVisible();
}

void SlideMenu::onTouchesBegan(Touches touches) {
    const Touch& touch = touches.front();
    // A touch that begins outside leaves the drag closed, so its later moves and its end do
    // nothing here.
    if (!takesTouches() || !PU::touchInside(this, touch)) return;
    animation_.running = false;
    dragging_ = true;
    touchDownTime_ = clock_;
    touchDownLocation_ = touch.location;
}

void SlideMenu::onTouchesMoved(Touches touches) {
    const Touch& touch = touches.front();
    if (!enabled_ || !dragging_) return;
    if (PU::touchInside(this, touch)) {
        drag(touch);
    } else {
        // Leaving the box counts as lifting the finger. The real end that follows finds the drag
        // closed and is ignored.
        release(touch);
    }
}

void SlideMenu::onTouchesEnded(Touches touches) {
    release(touches.front());
}

void SlideMenu::drag(const Touch& touch) {
    const Vec2 moved = touch.location - touch.previousLocation;
    // Dragging left or up moves the row forward. With a spacing of 160, a pull of 80 points is
    // half a slide.
    float step = (vertical_ ? moved.y : -moved.x) / spacing_;
    // Looks at the end the finger is pulling towards, so a pull back into the row is not damped.
    const float overshoot = step < 0 ? -position_ : position_ - lastSlide();
    // A quarter slide beyond the end, the step shrinks to 1 - 1.6 * 0.25 = 0.6 of itself; at the
    // limit of 0.5 it is still 0.2, so it does not change direction.
    if (overshoot > 0) step *= 1 - kRubberBandStiffness * overshoot;
    position_ = PU::limit(position_ + step, -kMaxOvershoot, lastSlide() + kMaxOvershoot);
    reportScroll();
    dragSteps_[nextDragStep_] = step;
    nextDragStep_ = (nextDragStep_ + 1) % dragSteps_.size();
}

void SlideMenu::release(const Touch& touch) {
    if (!takesTouches() || !dragging_) return;
    dragging_ = false;
    // The sum is divided by five even when fewer steps were logged, so a lone step of 0.1 counts
    // as a mean of 0.02.
    const float meanStep = std::reduce(dragSteps_.begin(), dragSteps_.end()) / static_cast<float>(dragSteps_.size());
    dragSteps_ = {};
    // A tap that hits no slide must settle too, or the row would stay where the touch stopped it.
    if (!isTap(touch) || !tapSlide(touch)) settle(meanStep);
}

bool SlideMenu::isTap(const Touch& touch) const {
    return clock_ - touchDownTime_ < kMaxTapSeconds &&
           (touch.location - touchDownLocation_).length() < kMaxTapDistance && PU::touchInside(this, touch);
}

bool SlideMenu::tapSlide(const Touch& touch) {
    const auto& slides = getChildren();
    int index = 0;
    while (index < std::ssize(slides) && !(isInSight(index) && PU::touchInside(slides[index].get(), touch))) ++index;
    if (index == std::ssize(slides)) return false;

    animation_.smooth = false;
    animateToTarget(static_cast<float>(index), false);
    // Tapping a neighbour just brings it to the centre. The listener hears of a choice when the
    // tapped slide was the selected one at the last update.
    if (listener_ && index == selectedSlide_) listener_->slideMenuItemSelected(menuId_, index);
    return true;
}

// A neighbour that has faded away entirely shows nothing to tap.
bool SlideMenu::isInSight(int slide) const {
    if (!getChildren()[slide]->isVisible()) return false;
    return !fadeOutUnselected_ || std::abs(static_cast<float>(slide) - position_) < 1;
}

void SlideMenu::settle(float meanStep) {
    // The remainder keeps the sign of the position: at -0.3 it is -0.3, and moving by its negative
    // leads back to 0.
    const float fraction = std::fmod(position_, 1.0f);
    const bool beyondEnd = position_ < 0 || position_ >= lastSlide();
    const bool gentle = std::abs(meanStep) < kMinFlingStep;
    const bool barelyMoved = meanStep > 0 ? fraction < 0.3f : meanStep < 0 && fraction > 0.7f;
    animation_.smooth = beyondEnd || (gentle && barelyMoved);
    if (animation_.smooth) {
        startAnimation(-fraction, kSlowSpeed);
    } else {
        // From 1.4, a forward drag goes on by 0.6 to slide 2; a backward drag or a finger at rest
        // returns by 0.4 to slide 1. The glide keeps the finger's speed within the two limits.
        startAnimation(meanStep > 0 ? 1 - fraction : -fraction, std::clamp(std::abs(meanStep), kSlowSpeed, kFastSpeed));
    }
}

}  // namespace aiora
