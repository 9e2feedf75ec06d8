/*
 * Derives the size and place of panels and stretched pictures from the content size of their owner
 * or parent, which must therefore be set before the call.
 */
#include "screens/common/Backdrop.h"

#include "engine/scene/Sprite.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

void placePanel(Node* panel, const Node* owner, Vec2 ratio) {
    const auto [w, h] = owner->getContentSize();
    panel->setContentSize({ratio.x * w, ratio.y * h});
    panel->setAnchorPoint({0, 0});
    // Half of the space left over goes on each side: with ratio.x 0.8 and w 1000, x is 100.
    panel->setPosition((1 - ratio.x) * w / 2, (1 - ratio.y) * h / 2);
}

Sprite* addBackdrop(Node* parent, const std::string& image, int opacity, int z) {
    const auto [w, h] = parent->getContentSize();
    Sprite* backdrop = PU::addSpriteMaxSizeNoAspect(parent, image, 0, 0, w, h, 0, 0, z);
    backdrop->setOpacity(opacity);
    return backdrop;
}

Sprite* addDimmer(Node* layer) {
    const auto [w, h] = layer->getContentSize();
    // Starts 2% outside the lower left corner and, being 1.1 times as large, ends 8% beyond the
    // upper right one.
    Sprite* dimmer =
        PU::addSpriteMaxSizeNoAspect(layer, "fadeout.png", -0.02f * w, -0.02f * h, 1.1f * w, 1.1f * h, 0, 0, -1);
    dimmer->setOpacity(120);
    return dimmer;
}

}  // namespace aiora
