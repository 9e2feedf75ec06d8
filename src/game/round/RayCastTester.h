#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

namespace aiora {

class GameObject;

// Looks for a rope target along a line: the ray passes through everything else and ends at the first target that the
// world reports. Call clear(), cast the ray, then ask isHit().
class RayCastTester : public b2RayCastCallback {
public:
    void clear();
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    bool isHit() const { return targetObject_ != nullptr; }
    GameObject* getTargetObject() const { return targetObject_; }
    b2Vec2 getTargetLocation() const { return targetLocation_; }

private:
    GameObject* targetObject_ = nullptr;
    b2Vec2 targetLocation_{0, 0};
};

}  // namespace aiora
