#pragma once

#include "game/targets/TargetObject.h"

namespace aiora {

// A hot-air balloon drifting towards the player. Tilting spills its air for good, so a swing on it brings it down.
class Zeppelin : public TargetObject {
public:
    explicit Zeppelin(GameEngine* engine);

    void init(b2Vec2 position);
    void releaseObject() override;
    void release() override { park(); }
    void update(float dt) override;
    bool isRemoved() override;
    void contactEvent(b2Fixture* other) override;
    void preSolveContact(b2Contact* contact) override;

    CollisionBits getCategoryBits() const override { return CAT_FLYER; }
    CollisionBits getMaskBits() const override { return CAT_DEFAULT | CAT_TARGET_OBSTACLE; }
    ObjectType getObjectType() const override { return OBJTYPE_ZEPPELIN; }

private:
    bool isOutsideScreenY_FromDown() const;
    void splashWhileSinking();

    float lift_ = 1;
    bool crashed_ = false;
    int crashFrames_ = 0;
};

}  // namespace aiora
