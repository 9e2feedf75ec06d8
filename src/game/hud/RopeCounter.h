#pragma once

#include "engine/core/Color.h"
#include "game/hud/HudLayout.h"

namespace aiora {

// The ropes that the player may still miss with. It grows more alarming as they run out, says so in the middle of the
// screen at each loss, and at zero offers more.
class RopeCounter {
public:
    explicit RopeCounter(const HudLayout& layout);

    void show(int ropes);
    // Draws the eye to a change of the count.
    void announce(int ropes, float cameraScale, bool canBuyMore);
    // More ropes have been bought.
    void endAlarm();

    void showOffer(bool visible);
    bool isOfferShowing() const;

    // The tutorial's pointer to the counter.
    void showArrow();
    void hideArrow();

    // Out of the way of a panel, and back.
    void setWithdrawn(bool withdrawn);

private:
    void startAlarm(engine::Color color, float swell, float beatSeconds);
    void showOutOfRopes(float swell, bool canBuyMore);
    void showRopeLost(int ropes, float cameraScale);

    HudLayout layout_;
    engine::Sprite* icon_;
    engine::BitmapLabel* counter_ = nullptr;
    engine::BitmapLabel* outOfRopes_ = nullptr;
    engine::BitmapLabel* buyMore_ = nullptr;
    engine::BitmapLabel* ropeLost_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
};

}  // namespace aiora
