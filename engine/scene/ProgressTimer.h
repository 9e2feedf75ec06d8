#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture shown as a slice of a pie, swept clockwise from twelve o'clock. It is anchored at its centre.
class ProgressTimer : public Node {
public:
    static ProgressTimer* create(std::string_view file);
    explicit ProgressTimer(Texture* texture);

    // Limited to 0..100; starts at 0.
    void setPercentage(float percentage);

    void draw(Canvas& canvas) override;

private:
    Ref<Texture> texture_;
    float percentage_ = 0;
};

}  // namespace engine
