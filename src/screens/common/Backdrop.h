#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace aiora {

// Gives a panel the fraction `ratio` of its owner's size and centres it there. It does not add it.
void placePanel(engine::Node* panel, const engine::Node* owner, engine::Vec2 ratio);

// A picture stretched over the whole of its parent.
engine::Sprite* addBackdrop(engine::Node* parent, const std::string& image, int opacity = 255, int z = 0);

// Darkens whatever lies behind a full-screen layer. It overhangs the layer, so that no seam shows at the edges.
engine::Sprite* addDimmer(engine::Node* layer);

}  // namespace aiora
