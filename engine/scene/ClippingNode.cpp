/*
 * Narrows the canvas clip to the node's world rectangle while the layer draws, staying within any
 * outer clip, which it then puts back.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace engine {

void ClippingNode::visit(Canvas& canvas) {
    if (!isVisible()) return;
    const std::optional<Rect> outer = canvas.getClip();
    canvas.setClip(outer ? outer->intersection(getClipRect()) : getClipRect());
    Layer::visit(canvas);
    canvas.setClip(outer);
}

Rect ClippingNode::getClipRect() const {
    return getTransformToWorld().apply(Rect({}, getContentSize()));
}

}  // namespace engine
