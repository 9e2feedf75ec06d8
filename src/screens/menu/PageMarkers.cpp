/*
 * Draws a carousel's dots and resizes them when its selected slide changes.
 */
#include "screens/menu/PageMarkers.h"

#include "ui/PU.h"
#include "ui/SlideMenu.h"

namespace aiora {

PageMarkers::PageMarkers(const SlideMenu* carousel, float stripHeight, float nibFactor, bool exactlyCentred)
    : carousel_(carousel), markerSize_(stripHeight * nibFactor) {
    const float width = carousel->getContentSize().width;
    setContentSize({width, stripHeight});
    setAnchorPoint({0.5f, 0});

    const int count = carousel->getSlideCount();
    // With five dots of 10 in a width of 100, exact centring starts at 30 and ends at 70;
    // otherwise they run from 25 to 65.
    float x = (width - markerSize_ * static_cast<float>(exactlyCentred ? count - 1 : count)) / 2;
    for (int i = 0; i < count; ++i, x += markerSize_) {
        PU::addSpriteMaxSize(this, "shopmenu/menunib.png", x, stripHeight / 2, markerSize_, markerSize_);
    }
}

void PageMarkers::followCarousel() {
    if (lastNibSelection_ == carousel_->getSelectedSlide()) return;
    lastNibSelection_ = carousel_->getSelectedSlide();
    // Children are met in the order they were added, so the count matches the slides.
    int slide = 0;
    for (Node* marker : getChildren()) {
        const float size = slide++ == lastNibSelection_ ? markerSize_ : markerSize_ / 2;
        PU::scaleNodeMaxSize(marker, size, size);
    }
}

}  // namespace aiora
