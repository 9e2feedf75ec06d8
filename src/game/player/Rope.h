#pragma once

#include "game/player/RopeObject.h"

namespace aiora {

// One segment of the chain from the player's hand to a target; the first segment stands for the whole chain. Segments
// are laid a metre apart and joined with no length at all, so the chain reels in: that pull is what drives the swing.
class Rope : public RopeObject {
public:
    // As drawn, in metres.
    static constexpr float kThickness = 0.22f;

    using RopeObject::RopeObject;

    // Builds this segment and the rest of the chain, whose end is welded to the target.
    void init(RopeObject* parent, b2Vec2 position, GameObject* target, b2Vec2 targetPoint,
              float previousDistanceSq = 0);
    void releaseObject() override;
    void release() override;
    void update(float dt) override;

    void updateRopeType();
    void setVisible(bool visible);
    void setLastNode(RopeObject* node) override;
    RopeObject* getLastNode() const { return lastNode_; }

    CollisionBits getCategoryBits() const override { return CAT_ROPE; }
    CollisionBits getMaskBits() const override { return CAT_GROUND | CAT_DEFAULT | CAT_ROPE_OBSTACLE; }

private:
    void initRopeIfNeeded();
    void weldTo(GameObject* target, b2Vec2 point);
    void attachRopeToParent();

    RopeObject* parent_ = nullptr;
    Rope* child_ = nullptr;
    RopeObject* lastNode_ = nullptr;
    engine::Ref<engine::Sprite> ropePicture_;
};

}  // namespace aiora
