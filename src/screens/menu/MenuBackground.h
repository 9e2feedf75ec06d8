#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

namespace aiora {

// The sea behind the menu: a scrolling floor, rising bubbles and drifting rays of light.
// It keeps no state of its motion: every frame is worked out from the time and from fixed seeds.
class MenuBackground : public engine::Layer {
public:
    MenuBackground();

    void showMoment(double seconds);
    void setSeaFloorVisible(bool visible);

private:
    void addSeaFloor();
    void addBubbles();
    void addRays();
    void scrollSeaFloor(double seconds);
    void placeRay(engine::Sprite& ray, int index, std::int64_t ticks) const;
    void placeBubble(engine::Sprite& bubble, std::int64_t ticks) const;

    // In pairs that lie side by side.
    std::vector<engine::Sprite*> seaFloor_;
    std::vector<engine::Sprite*> bubbles_;
    std::vector<engine::Sprite*> rays_;
    float bubbleScale_ = 1;
    float rayWidth_ = 0;
    float rayScale_ = 1;
};

}  // namespace aiora
