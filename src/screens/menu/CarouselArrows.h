#pragma once

#include "engine/scene/Node.h"
#include "ui/IPlomButtonListener.h"

namespace aiora {

class PlomButton;
class SlideMenu;

// The two arrows on a carousel's frame, which move it by one slide; the neighbouring slides may lie out of sight.
// An arrow with nowhere to go fades but stays, so that one click too many does not choose the slide under it.
class CarouselArrows : public engine::Node, public IPlomButtonListener {
public:
    // For the carousel's parent. The left arrow has the button id `firstId`, and the right one the next.
    CarouselArrows(SlideMenu* carousel, int firstId);

    void update(float dt) override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int) override { return true; }

private:
    PlomButton* addArrow(float x, int id, bool pointsLeft);

    SlideMenu* carousel_;
    PlomButton* previous_ = nullptr;
    PlomButton* next_ = nullptr;
};

}  // namespace aiora
