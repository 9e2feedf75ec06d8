/*
 * Keeps one fractional position along a row of slides and derives the scale, place and shade of
 * the slides from it. Animations, jumps and the touch handlers write that position; update then
 * advances a running move, ticks, picks the selected slide and lays the row out, in that order.
 * Drawing works from the position as well, so the slide in the centre ends up on top. The scales
 * and the spacing come from activate, which needs the slides to be there already.
 */
#include "ui/SlideMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "ui/Audio.h"
#include "ui/ISlideMenuListener.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

constexpr float kUnselectedShare = 0.7f;
// Of what a neighbour has shrunk, the part by which it steps aside for the larger slide in the centre.
constexpr float kStepAside = 0.35f;
// In slides, measured after stepping aside. At rest a slide two places away has an offset of at
// least 2 and is hidden; while the row moves, it comes into view before it becomes a direct
// neighbour.
constexpr float kFarthestVisible = 1.9f;
constexpr float kShadeDepth = 150;
constexpr float kUnclippedReach = 5000;
constexpr float kMinTickSeconds = 0.1f;
constexpr float kMinTickDistance = 0.1f;

}  // namespace

SlideMenu* SlideMenu::create(float x, float y, float width, float height, ISlideMenuListener* listener, int menuId) {
    auto* menu = make<SlideMenu>(listener, menuId);
    menu->setPosition(x, y);
    menu->setContentSize({width, height});
    return menu;
}

SlideMenu::SlideMenu(ISlideMenuListener* listener, int menuId) : listener_(listener), menuId_(menuId) {
    setAnchorPoint({0, 0});
    setTouchMode(TouchMode::AllAtOnce);
    scheduleUpdate();
}

void SlideMenu::activate(bool vertical, int gap, float fitW, float fitH, bool singleAxis) {
    // Without a slide there is nothing to measure, so the earlier scales and spacing stay as they
    // are.
    if (getChildren().empty()) return;
    vertical_ = vertical;
    singleAxis_ = singleAxis;

    // The scale and size of the first slide stand for the whole row, which is why the slides must
    // share one size.
    const Node* first = PU::scaleNode(this, getChildren().front(), fitW, fitH);
    selectedScale_ = first->getScaleX();
    unselectedScale_ = kUnselectedShare * selectedScale_;
    const Size size = first->getContentSize();
    // The distance between two centres, based on the small scale. A slide 200 wide with a selected
    // scale of 1 and a gap of 20 gives 200 * 0.7 + 20 = 160.
    spacing_ = (vertical ? size.height : size.width) * unselectedScale_ + static_cast<float>(gap);

    position_ = 0;
    animation_.running = false;
    dragSteps_ = {};
    nextDragStep_ = 0;
    layOutSlides();
}

void SlideMenu::setSlidePos(float position) {
    // Moving the tick mark along keeps the jump from sounding like a scroll. The slides themselves
    // follow at the next update.
    position_ = lastTickPosition_ = position;
}

void SlideMenu::jumpTo(int slide) {
    // A move that is under way would carry the row off again.
    animation_.running = false;
    setSlidePos(static_cast<float>(slide));
    // A step of zero seconds leaves the clock alone but refreshes the selected slide and the
    // layout.
    update(0);
}

int SlideMenu::getSlideCount() const {
    return static_cast<int>(getChildren().size());
}

void SlideMenu::animateToTarget(float target, bool slow, bool /*flag*/) {
    startAnimation(target - position_, slow ? kSlowSpeed : kFastSpeed);
}

void SlideMenu::moveBySlides(int count) {
    // The end of the running move counts, not the present place: a second click at 0.4 on the way
    // from 0 to 1 starts from 1 and leads to 2.
    const float from = std::round(animation_.running ? animation_.start + animation_.distance : position_);
    animation_.smooth = false;
    animateToTarget(PU::limit(from + static_cast<float>(count), 0, lastSlide()), false);
}

void SlideMenu::startAnimation(float distance, float slidesPerFrame) {
    animation_.running = true;
    animation_.start = position_;
    animation_.distance = distance;
    animation_.elapsed = 0;
    // Speed is given per frame, so the time is the number of frames times the length of one. One
    // slide at 0.03 takes about 33 frames, or 0.56 seconds at 60 frames a second.
    animation_.duration = std::abs(distance / slidesPerFrame) * static_cast<float>(Director::get().getFrameInterval());
}

void SlideMenu::update(float dt) {
    clock_ += dt;
    if (animation_.running) advanceAnimation(dt);
    if (soundEnabled_) tickIfMoved();
    // Rounds halves up, so 1.5 selects slide 2. Dragged half a slide beyond the last of three, the
    // position 2.5 gives 3, which the limit below brings back to 2.
    selectedSlide_ = std::max(0, static_cast<int>(std::floor(position_ + 0.5f)));
    // An owner may take the slides away for a while to free their pictures; the choice outlasts that.
    if (getSlideCount() > 0) selectedSlide_ = std::min(selectedSlide_, getSlideCount() - 1);
    layOutSlides();
}

void SlideMenu::advanceAnimation(float dt) {
    animation_.elapsed += dt;
    // Settled before the progress is worked out, so that the last step uses exactly 1 and lands on
    // the target. It also keeps a move of zero duration from dividing by zero.
    animation_.running = animation_.elapsed < animation_.duration;
    const auto ease = animation_.smooth ? PU::sinInOut : PU::sinOut;
    const float progress = animation_.running ? ease(animation_.elapsed / animation_.duration) : 1;
    position_ = animation_.start + animation_.distance * progress;
    reportScroll();
}

// The slower the row moves, the lower and softer it ticks.
void SlideMenu::tickIfMoved() {
    const float overdue = clock_ - lastTickTime_ - kMinTickSeconds;
    // A tick needs both enough time and enough distance since the last one. A slow row therefore
    // gathers more overdue time before it has moved far enough.
    if (overdue <= 0 || std::abs(position_ - lastTickPosition_) <= kMinTickDistance) return;
    // Overdue by 0.05 seconds gives 0.2 and the sound arguments 0.9 and 0.8. From 0.15 seconds on
    // it stays at 0.6, giving 0.7 and 0.4.
    const float slowness = std::min(0.6f, overdue * 4);
    Audio::getAudio()->playSound(SOUND_MENU_TIK, 1 - 0.5f * slowness, 1 - slowness);
    lastTickTime_ = clock_;
    lastTickPosition_ = position_;
}

void SlideMenu::reportScroll() {
    if (listener_) listener_->slideMenuScrolled(menuId_, position_, getSlidePixePos());
}

void SlideMenu::layOutSlides() {
    float index = 0;
    // The distance is signed: at position 1.5, slide 1 gets -0.5 and slide 2 gets 0.5.
    for (Node* slide : getChildren()) placeSlide(*slide, index++ - position_);
}

void SlideMenu::placeSlide(Node& slide, float distance) {
    // Shrinking and shading are complete one slide from the centre; farther slides look the same
    // as a direct neighbour.
    const float remoteness = std::min(std::abs(distance), 1.0f);
    const float shrink = PU::sinInOut(remoteness) * (selectedScale_ - unselectedScale_);
    // Pushes the slide outwards on its own side. With scales of 1 and 0.7, a neighbour at distance
    // 1 moves to 1 + 0.3 * 0.35 = 1.105.
    const float offset = distance + std::copysign(shrink * kStepAside, distance);
    slide.setVisible(std::abs(offset) <= kFarthestVisible);
    // A hidden slide keeps its old scale, place and shade until it comes back into view.
    if (!slide.isVisible()) return;

    const float along = selectedScale_ - shrink;
    const float across = singleAxis_ ? selectedScale_ : along;
    const Vec2 centre = Rect({}, getContentSize()).centre();
    if (vertical_) {
        slide.setScale(across, along);
        // The y axis points up, so later slides go below the first.
        slide.setPosition(centre.x, centre.y - offset * spacing_);
    } else {
        slide.setScale(along, across);
        slide.setPosition(centre.x + offset * spacing_, centre.y);
    }
    shadeSlide(slide, remoteness);
}

void SlideMenu::shadeSlide(Node& slide, float remoteness) const {
    if (fadeUnselectedWords_) {
        // Runs before the pictures are shaded and applies to a slide of either kind, since the
        // sprite case below returns early.
        for (Node* node : slide.listFrontToBack()) {
            if (dynamic_cast<Label*>(node)) node->setOpacity(255 * (1 - remoteness));
        }
    }
    // Colour and opacity do not pass to children: a slide that is a bare node is shaded through its pictures.
    const float level = 255 - kShadeDepth * remoteness;
    const auto shade = [&](Node& picture) {
        if (darkenUnselected_) picture.setColor({level, level, level});
        // Fading out wins over plain fading when both are set: a direct neighbour gets opacity 0
        // in place of 105. Darkening combines with either.
        if (fadeOutUnselected_) {
            picture.setOpacity(255 * (1 - remoteness));
        } else if (fadeUnselected_) {
            picture.setOpacity(level);
        }
    };
    if (dynamic_cast<Sprite*>(&slide)) {
        shade(slide);
        return;
    }
    for (Node* child : slide.getChildren()) {
        if (dynamic_cast<Sprite*>(child)) shade(*child);
    }
}

void SlideMenu::visit(Canvas& canvas) {
    if (!isVisible()) return;
    std::vector<std::pair<float, Node*>> slides;
    float index = 0;
    for (Node* slide : getChildren()) slides.emplace_back(std::abs(index++ - position_), slide);
    // Farthest first, so the nearest is painted last. The sort is stable: halfway between slides 1
    // and 2, both 0.5 away, slide 2 stays on top.
    std::ranges::stable_sort(slides, std::greater{}, &std::pair<float, Node*>::first);

    const std::optional<Rect> outerClip = canvas.getClip();
    // Intersecting with the clip already in force keeps the row inside an enclosing clipped area.
    // The old clip and transform are put back at the end for whatever is drawn next.
    canvas.setClip(outerClip ? outerClip->intersection(getClipRect()) : getClipRect());
    const Affine outer = canvas.getTransform();
    canvas.setTransform(outer * getTransformToParent());
    draw(canvas);
    for (const auto& [remoteness, slide] : slides) slide->visit(canvas);
    canvas.setTransform(outer);
    canvas.setClip(outerClip);
}

// Only the two ends clip: what a slide carries may stick out at the sides.
Rect SlideMenu::getClipRect() const {
    const Rect box = ClippingNode::getClipRect();
    const Vec2 reach = vertical_ ? Vec2(kUnclippedReach, 0) : Vec2(0, kUnclippedReach);
    // The origin moves back by the reach and the size grows by twice that, so both sides open
    // equally. A vertical row gains 5000 on the left and 5000 on the right.
    return {box.origin - reach, Size(box.size.width + 2 * reach.x, box.size.height + 2 * reach.y)};
}

}  // namespace aiora
