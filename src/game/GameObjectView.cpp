/*
 * Answers where an object stands against the camera, in world units. The extents checks use a
 * reach measured from the fixtures when the body was created and decide what is drawn; the others
 * work from the half size and the margin.
 */
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "game/GameObject.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"

namespace aiora {

const Camera& GameObject::camera() const {
    return *engine_->getCamera();
}

float GameObject::calculateCameraSizeForRemove(float factor) {
    // Fixed at the camera width of this moment; a later zoom doesn't change it.
    removeDistance_ = factor * camera().getCameraSize().x;
    return removeDistance_;
}

void GameObject::calculateAABBextentForCameraChecks() {
    // Starts as a point, so a body without fixtures still gets a valid box.
    b2AABB bounds{getPosition(), getPosition()};
    for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body_->GetTransform(), 0);
        bounds.Combine(box);
    }
    const b2Vec2 extents = bounds.GetExtents();
    // The longer half side serves both axes, so a 3 by 1 box still fits when it lies on its side.
    cameraExtent_ = std::max(extents.x, extents.y) + 0.1f;
}

bool GameObject::isInsideCameraUsingExtents() const {
    const b2Vec2 distance = b2Abs(getPosition() - camera().getCameraLocation());
    const b2Vec2 view = camera().getCameraSizeHalf();
    return distance.x - cameraExtent_ <= view.x && distance.y - cameraExtent_ <= view.y;
}

bool GameObject::checkAndSetVisibilityUsingExtents() {
    const bool inside = isInsideCameraUsingExtents();
    sprite_->setVisible(inside);
    return inside;
}

bool GameObject::isInsideCameraArea(bool testX, bool testY, float marginX, float marginY) const {
    if (!body_) return false;
    // Here the reach is added, not subtracted, so an object at the edge counts as outside. An axis
    // that isn't tested passes.
    const b2Vec2 reach = b2Abs(getPosition() - camera().getCameraLocation()) + 0.5f * halfSize_;
    const b2Vec2 view = camera().getCameraSizeHalf();
    return (!testX || reach.x + marginX <= view.x) && (!testY || reach.y + marginY <= view.y);
}

bool GameObject::isOutsideScreenX_FromLeft() const {
    return isOutsideScreenX_FromLeft_WithMargin(1);
}

bool GameObject::isOutsideScreenX_FromLeft_WithMargin(float marginFactor) const {
    // With the camera at 100, a remove distance of 30 and a margin of 1, this turns true below x =
    // 69.
    return camera().getCameraLocation().x - removeDistance_ > getPosition().x + marginFactor * screenMargin_.x;
}

bool GameObject::isOutsideScreenX(float widthFactor) const {
    const float distance = std::abs(getPosition().x - camera().getCameraLocation().x);
    return distance - screenMargin_.x > widthFactor * camera().getCameraSizeHalf().x;
}

}  // namespace aiora
