#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer whose children show only inside a rectangle, for lists and carousels that scroll behind an edge.
class ClippingNode : public Layer {
public:
    void visit(Canvas& canvas) override;

protected:
    // In window points. Unless overridden, the node's own box.
    virtual Rect getClipRect() const;
};

}  // namespace engine
