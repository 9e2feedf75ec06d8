#include "WindowLayout.h"

#include <cmath>

#include "engine/render/backend/GlRenderer.h"

namespace aiora {

using namespace engine;

namespace {

constexpr float kNarrowestLayout = 5.0f / 4;

}  // namespace

Size layoutFor(Size window) {
    if (window.width >= kNarrowestLayout * window.height) return window;
    return {window.width, std::round(window.width / kNarrowestLayout)};
}

// The picture stands where the renderer draws it, so that a finger lands on what it is seen to touch.
Vec2 toLayout(Vec2 point, Size window, Size layout) {
    const Rect picture = letterbox(layout, window);
    return (point - picture.origin) * (layout.width / picture.size.width);
}

}  // namespace aiora
