#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Where a hand at this angle, clockwise from twelve o'clock, leaves the unit square.
Vec2 edgePoint(float degrees) {
    const Vec2 direction(std::sin(toRadians(degrees)), std::cos(toRadians(degrees)));
    return Vec2(0.5f, 0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

ProgressTimer* ProgressTimer::create(std::string_view file) {
    return make<ProgressTimer>(TextureCache::get().load(file));
}

ProgressTimer::ProgressTimer(Texture* texture) : texture_(texture) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(texture->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Canvas& canvas) {
    const Size size = getContentSize();
    const auto vertex = [&, color = premultiply(getColor(), getOpacity())](Vec2 p) {
        return Vertex{{p.x * size.width, p.y * size.height}, {p.x, 1 - p.y}, color};
    };
    // One quad a quarter, with the square's corner as its middle point.
    const float sweep = percentage_ * 3.6f;
    for (int quarter = 0; quarter * 90.f < sweep; ++quarter) {
        const auto hand = [&](float degrees) { return vertex(edgePoint(std::min(quarter * 90 + degrees, sweep))); };
        canvas.drawQuad(*texture_, {vertex({0.5f, 0.5f}), hand(0), hand(45), hand(90)});
    }
}

}  // namespace engine
