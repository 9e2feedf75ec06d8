#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Geometry.h"

namespace aiora {

// The one conversion between the world's metres and the screen's points. Every sprite of a round is placed through
// it, and every touch is turned back into a world point by it.
class Camera {
public:
    explicit Camera(engine::Size windowSize);
    virtual ~Camera() = default;

    // Points per metre.
    float getScale() const { return scale_; }
    float getZoom() const { return zoom_; }
    engine::Vec2 getTranslation() const { return translation_; }
    engine::Size getScreenSize() const { return screenSize_; }

    // The centre and the extent of the view, in metres.
    b2Vec2 getCameraLocation() const { return location_; }
    b2Vec2 getCameraSize() const { return cameraSize_; }
    b2Vec2 getCameraSizeHalf() const { return 0.5f * cameraSize_; }

    engine::Vec2 transform(b2Vec2 point) const;
    engine::Vec2 transformScale(b2Vec2 length) const;
    // Where a world point lies in the layers that scroll as a whole.
    engine::Vec2 transformWithoutCameraTranslation(b2Vec2 point) const;
    // From view coordinates: origin top left, y down.
    b2Vec2 transformInverse(engine::Vec2 viewPoint) const;

protected:
    b2Vec2 location_{0, 0};

private:
    engine::Size screenSize_;
    float zoom_;
    float scale_;
    engine::Vec2 translation_;
    b2Vec2 cameraSize_;
};

}  // namespace aiora
