#include "game/round/RayCastTester.h"

#include <box2d/b2_fixture.h>

#include "game/GameObject.h"

namespace aiora {
namespace {

// The answers by which a callback steers the world's ray cast.
constexpr float kPassThrough = -1;
constexpr float kEndRay = 0;

}  // namespace

void RayCastTester::clear() {
    targetObject_ = nullptr;
}

float RayCastTester::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float) {
    GameObject* object = GameObject::of(fixture);
    if (!object || object->getTargetPriority() < 1) return kPassThrough;
    targetObject_ = object;
    targetLocation_ = point;
    return kEndRay;
}

}  // namespace aiora
