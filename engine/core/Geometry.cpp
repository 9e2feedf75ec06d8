#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX()), right = std::min(maxX(), other.maxX());
    const float bottom = std::max(minY(), other.minY()), top = std::min(maxY(), other.maxY());
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 p = apply(rect.origin), q = apply(Vec2(rect.maxX(), rect.minY()));
    const Vec2 r = apply(Vec2(rect.maxX(), rect.maxY())), s = apply(Vec2(rect.minX(), rect.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::inverted() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
