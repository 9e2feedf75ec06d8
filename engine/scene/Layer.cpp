/*
 * Sizes a layer to the window as it is at construction, so a later change of window size does not
 * reach it, and fills colour layers with their premultiplied colour.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    setContentSize(winSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

ColorLayer* ColorLayer::create(Color color, float opacity) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    return layer;
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fillRect({{}, getContentSize()}, premultiply(getColor(), getOpacity()));
}

}  // namespace engine
