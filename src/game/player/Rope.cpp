/*
 * Builds, draws and gives back the chain of segments that forms a rope. init places one segment
 * and calls itself on the next until the target is within half a segment, where the last one is
 * welded on; the joints are then made on the way back. Updates, visibility and release pass down
 * the chain through child_, while news of the last node passes up through parent_.
 */
#include "game/player/Rope.h"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/RopeJoint.h"
#include "engine/scene/Sprite.h"
#include "game/PoolManager.h"
#include "game/Vectors.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"

namespace aiora {

using namespace engine;

namespace {

constexpr float NORMAL_DENSITY = 0.1f;
constexpr float ROPE_DENSITY_RATIO = 1.3f;
constexpr Material kRopeMaterial{.density = NORMAL_DENSITY * ROPE_DENSITY_RATIO, .friction = 0};

constexpr float kLength = 1;
constexpr float kJointLength = kLength * 0.00001f;
constexpr int kRopeZ = 3;

}  // namespace

void Rope::init(RopeObject* parent, b2Vec2 position, GameObject* target, b2Vec2 targetPoint, float previousDistanceSq) {
    // Segments come from a pool, so links from an earlier rope must be cleared.
    parent_ = parent;
    child_ = nullptr;
    lastNode_ = nullptr;
    initRopeIfNeeded();
    GameObject::init(2, position, {kThickness / 2, kThickness / 2}, b2_dynamicBody, "", 0, kRopeMaterial);

    const b2Vec2 toTarget = targetPoint - position;
    // For a target 2.6 away, segments are laid at 0, 1, 2 and 3; the last is 0.4 past the point,
    // below the limit of 0.5, and is welded.
    if (toTarget.Length() < kLength / 2) {
        weldTo(target, targetPoint);
    } else {
        // A chain that has stopped closing in would step over the point for ever.
        const float distanceSq = toTarget.LengthSquared();
        const bool closingIn = previousDistanceSq == 0 || previousDistanceSq > distanceSq;
        child_ = engine_->getPoolManager()->ropes().getObject(engine_);
        child_->init(this, closingIn ? position + kLength * unit(toTarget) : targetPoint, target, targetPoint,
                     distanceSq);
    }
    // Joined from the target back to the hand: the solver follows this order, and the swing depends on it.
    attachRopeToParent();
    updateRopeType();
}

void Rope::initRopeIfNeeded() {
    if (!ropePicture_) ropePicture_ = Sprite::create(engine_->getRopeDecoration() + ".png");
}

void Rope::weldTo(GameObject* target, b2Vec2 point) {
    // Read before the move below, so the target learns where the segment was laid.
    const b2Vec2 laidAt = getPosition();
    body_->SetTransform(point, body_->GetAngle());
    b2WeldJointDef weld;
    weld.Initialize(body_, target->getBody(), point);
    engine_->getWorld()->CreateJoint(&weld);
    target->attachedRope(laidAt);
    parent_->setLastNode(this);
}

void Rope::attachRopeToParent() {
    createRopeJoint(body_, parent_->getRopeBody(), kJointLength);
}

void Rope::setLastNode(RopeObject* node) {
    lastNode_ = node;
    // Climbs to the first segment, which thus knows the end of the whole chain.
    parent_->setLastNode(node);
}

void Rope::updateRopeType() {
    // The children have already added their pictures during init, so the walk stops at the first
    // of them.
    if (ropePicture_->getParent()) return;
    engine_->addChildNode(ropePicture_, kRopeZ);
    if (child_) child_->updateRopeType();
}

void Rope::setVisible(bool visible) {
    ropePicture_->setVisible(visible);
    if (child_) child_->setVisible(visible);
}

void Rope::update(float dt) {
    const b2Vec2 from = parent_->getRopeLocation();
    const b2Vec2 span = from - getPosition();
    const float scale = camera().getScale();
    const Size picture = ropePicture_->getContentSize();
    ropePicture_->setPosition(camera().transform(from - 0.5f * span));
    ropePicture_->setRotation(rotationAlong(span));
    ropePicture_->setScale(scale * span.Length() / picture.width, scale * kThickness / picture.height);
    if (child_) child_->update(dt);
}

void Rope::releaseObject() {
    // The child goes first, while this segment still holds the link to it.
    if (child_) child_->releaseObject();
    engine_->getPoolManager()->ropes().releaseObject(this);
}

void Rope::release() {
    GameObject::release();
    // The picture leaves the scene but is kept for the next use of this segment.
    if (ropePicture_) ropePicture_->removeFromParent();
}

}  // namespace aiora
