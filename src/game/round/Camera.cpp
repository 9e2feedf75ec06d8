#include "game/round/Camera.h"

#include <algorithm>

namespace aiora {
namespace {

// At zoom 1 a wide screen shows this many metres from bottom to top, and a narrow one this many from side to side.
constexpr float kViewHeight = 20;
constexpr float kNarrowViewWidth = 30;

bool isNarrow(engine::Size size) {
    return size.width / size.height < 1.45f;
}

// A large screen can show more of the world and still keep it readable.
float zoomFor(engine::Size size) {
    const float longerSide = std::max(size.width, size.height);
    if (isNarrow(size)) return longerSide > 801 ? 0.7f : 1.0f;
    return longerSide > 1000 ? 0.9f : 1.0f;
}

float scaleFor(engine::Size size, float zoom) {
    return isNarrow(size) ? size.width * zoom / kNarrowViewWidth : size.height * zoom / kViewHeight;
}

}  // namespace

Camera::Camera(engine::Size windowSize)
    : screenSize_(windowSize),
      zoom_(zoomFor(windowSize)),
      scale_(scaleFor(windowSize, zoom_)),
      translation_{windowSize.width / 2, windowSize.height / 2},
      cameraSize_(windowSize.width / scale_, windowSize.height / scale_) {}

engine::Vec2 Camera::transform(b2Vec2 point) const {
    return transformScale(point - location_) + translation_;
}

engine::Vec2 Camera::transformScale(b2Vec2 length) const {
    return {scale_ * length.x, scale_ * length.y};
}

engine::Vec2 Camera::transformWithoutCameraTranslation(b2Vec2 point) const {
    return {scale_ * point.x + translation_.x - screenSize_.width,
            scale_ * point.y + translation_.y - screenSize_.height + screenSize_.height / 10};
}

b2Vec2 Camera::transformInverse(engine::Vec2 viewPoint) const {
    return {(viewPoint.x - translation_.x) / scale_ + location_.x,
            -(viewPoint.y - translation_.y) / scale_ + location_.y};
}

}  // namespace aiora
