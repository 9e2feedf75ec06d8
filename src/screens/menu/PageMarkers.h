#pragma once

#include "engine/scene/Node.h"

namespace aiora {

class SlideMenu;

// The row of dots under a carousel, one for each slide.
// The dot of the selected slide is twice as large as the others.
class PageMarkers : public engine::Node {
public:
    // `nibFactor` is the large dot's share of the strip's height. A row that is not exactly centred stands half a
    // dot to the left.
    PageMarkers(const SlideMenu* carousel, float stripHeight, float nibFactor, bool exactlyCentred);

    void followCarousel();

private:
    const SlideMenu* carousel_;
    float markerSize_;
    int lastNibSelection_ = -1;
};

}  // namespace aiora
