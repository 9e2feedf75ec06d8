#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node that starts as large as the window, for screens and panels to lay their parts on.
// Its position places its bottom-left corner, while it scales, turns and skews about its centre.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, float opacity);

    void draw(Canvas& canvas) override;
};

}  // namespace engine
