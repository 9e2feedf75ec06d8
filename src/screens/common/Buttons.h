#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace aiora {

class IPlomButtonListener;
class PlomButton;

// A picture button centred at `position` and fitted to the fraction `fit` of its parent.
PlomButton* addImageButton(engine::Node* parent, const std::string& image, engine::Vec2 position, engine::Vec2 fit,
                           IPlomButtonListener* listener, int id, int z = 0);

// A button whose picture is a node that the caller has put together.
PlomButton* addNodeButton(engine::Node* parent, engine::Node* face, engine::Vec2 position,
                          IPlomButtonListener* listener, int id, int z = 0);

// The pulsing button that leads on towards a round.
PlomButton* addPlayButton(engine::Node* parent, engine::Vec2 position, float fit, IPlomButtonListener* listener, int id,
                          int z);

// The way back, in the bottom left corner.
PlomButton* addBackButton(engine::Node* parent, const std::string& image, IPlomButtonListener* listener, int id, int z);

}  // namespace aiora
