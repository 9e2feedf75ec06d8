#pragma once

#include <array>

#include "engine/scene/ClippingNode.h"

namespace aiora {

class ISlideMenuListener;

// A swipe carousel whose children are its slides: the one in the centre is drawn large, its neighbours smaller.
// The owner adds slides, all of one size, and then calls activate.
class SlideMenu : public engine::ClippingNode {
public:
    static SlideMenu* create(float x, float y, float width, float height, ISlideMenuListener* listener, int menuId);

    SlideMenu(ISlideMenuListener* listener, int menuId);

    // Fits the slides into the fraction (fitW, fitH) of the carousel, `gap` points apart, and goes to the first.
    void activate(bool vertical, int gap, float fitW, float fitH, bool singleAxis);

    // Positions count slides: 0 has the first one in the centre.
    void setSlidePos(float position);
    // setSlidePos, with the layout and the selected slide following at once.
    void jumpTo(int slide);
    float getSlidePos() const { return position_; }
    float getSlidePixePos() const { return position_ * spacing_; }
    int getSlideCount() const;
    // The scale of the slide in the centre, as of activate.
    float getSelectedScale() const { return selectedScale_; }
    // As of the last update; update(0) refreshes it and the layout.
    int getSelectedSlide() const { return selectedSlide_; }
    void animateToTarget(float target, bool slow, bool flag = false);
    // Counts from where a move under way will end, so that quick clicks add up. Stops at the ends of the row.
    void moveBySlides(int count);

    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    void setDarkenUnselected(bool darken) { darkenUnselected_ = darken; }
    void setFadeUnselected(bool fade) { fadeUnselected_ = fade; }
    // Neighbours fade away entirely as they leave the centre, where the screen's edge would cut what peeks in.
    void setFadeOutUnselected(bool fade) { fadeOutUnselected_ = fade; }
    // Words on a slide away from the centre, which the carousel's ends would cut, fade as it leaves the centre.
    void setFadeUnselectedWords(bool fade) { fadeUnselectedWords_ = fade; }
    void setSoundEnabled(bool enabled) { soundEnabled_ = enabled; }

    void update(float dt) override;
    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    // The slide nearest the centre is drawn last, over its neighbours; the child order stays the slides' order.
    void visit(engine::Canvas& canvas) override;

protected:
    engine::Rect getClipRect() const override;

private:
    // In slides per frame.
    static constexpr float kSlowSpeed = 0.01f;
    static constexpr float kFastSpeed = 0.03f;

    struct Animation {
        bool running = false;
        bool smooth = false;
        float start = 0, distance = 0, elapsed = 0, duration = 0;
    };

    void layOutSlides();
    void placeSlide(engine::Node& slide, float distance);
    void shadeSlide(engine::Node& slide, float remoteness) const;
    void startAnimation(float distance, float slidesPerFrame);
    void advanceAnimation(float dt);
    void tickIfMoved();
    void reportScroll();
    bool takesTouches() const;
    void drag(const engine::Touch& touch);
    void release(const engine::Touch& touch);
    bool isTap(const engine::Touch& touch) const;
    bool tapSlide(const engine::Touch& touch);
    bool isInSight(int slide) const;
    void settle(float meanStep);
    float lastSlide() const { return static_cast<float>(getSlideCount() - 1); }

    ISlideMenuListener* listener_;
    int menuId_;

    float position_ = 0;
    int selectedSlide_ = 0;
    float selectedScale_ = 1;
    float unselectedScale_ = 1;
    float spacing_ = 1;
    bool vertical_ = false;
    bool singleAxis_ = false;
    bool darkenUnselected_ = false;
    bool fadeUnselected_ = false;
    bool fadeOutUnselected_ = false;
    bool fadeUnselectedWords_ = false;
    Animation animation_;

    bool enabled_ = true;
    bool dragging_ = false;
    std::array<float, 5> dragSteps_{};
    std::size_t nextDragStep_ = 0;
    float clock_ = 0;
    float touchDownTime_ = 0;
    engine::Vec2 touchDownLocation_;

    bool soundEnabled_ = true;
    float lastTickTime_ = 0;
    float lastTickPosition_ = 0;
};

}  // namespace aiora
