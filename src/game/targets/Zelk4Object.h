#pragma once

#include "game/targets/TargetObject.h"

namespace aiora {

// The stone things of the physics sheet: pillar pieces and meteors. They have pools of their own, sorted by kind.
class Zelk4Object : public TargetObject {
public:
    explicit Zelk4Object(GameEngine* engine) : TargetObject(engine, kPriority) {}

    void releaseObject() override = 0;
    void release() override { park(); }
    bool isInsideCameraArea(bool, bool, float, float) const override { return true; }
    b2Vec2 getSize() const override { return 2 * halfSize_; }
    CollisionBits getCategoryBits() const override { return CAT_NONE; }

private:
    static constexpr int kPriority = 10;
};

}  // namespace aiora
