/*
 * Steps a carousel from two buttons laid over its sides. A press goes straight to the carousel,
 * and every frame the opacity of both arrows is derived afresh from the selected slide, so no
 * position is stored here that could fall out of step.
 */
#include "screens/menu/CarouselArrows.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "screens/common/Buttons.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

namespace {

// Of the window's height.
constexpr float kArrowHeight = 0.1f;
constexpr float kInset = 0.012f;
constexpr float kTouchPadding = 0.015f;

constexpr float kFadedOpacity = 80;

void showUsable(const PlomButton* arrow, bool usable) {
    arrow->getBgNode()->setOpacity(usable ? 255 : kFadedOpacity);
}

}  // namespace

CarouselArrows::CarouselArrows(SlideMenu* carousel, int firstId) : carousel_(carousel) {
    const Rect box = carousel->getBoundingBox();
    const float inset = kInset * winSize().height;
    // The node itself takes the carousel's middle height, so the arrows can sit at y 0 within it.
    setPositionY(box.centre().y);
    previous_ = addArrow(box.minX() + inset, firstId, true);
    next_ = addArrow(box.maxX() - inset, firstId + 1, false);
    scheduleUpdate();
}

PlomButton* CarouselArrows::addArrow(float x, int id, bool pointsLeft) {
    const float height = kArrowHeight * winSize().height;
    Sprite* picture = PU::addSpriteMaxSize(nullptr, "buttons/carousel_arrow.png", 0, 0, height, height);
    PlomButton* arrow = addNodeButton(this, picture, {x, 0}, this, id);
    // One picture serves both directions; a negative x scale mirrors it.
    if (pointsLeft) arrow->setScale(-1, 1);
    const float padding = kTouchPadding * winSize().height;
    arrow->setTouchPaddings(padding, padding, padding, padding);
    // The carousel ticks as it moves.
    arrow->setUseSound(false);
    return arrow;
}

void CarouselArrows::update(float /*dt*/) {
    showUsable(previous_, carousel_->getSelectedSlide() > 0);
    // With three slides this arrow fades at index 2. With a single slide both arrows are faded.
    showUsable(next_, carousel_->getSelectedSlide() < carousel_->getSlideCount() - 1);
}

void CarouselArrows::plomButtonPressed(int id) {
    carousel_->moveBySlides(id == previous_->getIdentifier() ? -1 : 1);
}

}  // namespace aiora
