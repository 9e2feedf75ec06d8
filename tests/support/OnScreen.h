#pragma once

#include "engine/scene/Node.h"
#include "ui/PlomButton.h"

namespace testing_support {

// What a node covers on the screen, through its own place and scale and those of every parent; for a turned node, the
// upright box around it.
inline engine::Rect onScreen(const engine::Node& node) {
    return node.getTransformToWorld().apply(engine::Rect({}, node.getContentSize()));
}

// Of a button on stage, which is drawn centred on its origin.
inline engine::Rect pictureOnScreen(const aiora::PlomButton& button) {
    return button.getParent()->getTransformToWorld().apply(button.getPictureBox());
}

}  // namespace testing_support
