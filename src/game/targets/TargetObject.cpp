#include "game/targets/TargetObject.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/PhysicsSheet.h"
#include "engine/physics/PhysicsSprite.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"

namespace aiora {

using namespace engine;

namespace {

// Bodies come out a hair smaller than their pictures, so that stacked pieces do not start inside each other.
constexpr float kBodyShrink = 1.001f;

}  // namespace

void TargetObject::initFromSheet(const std::string& entry, b2Vec2 metresPerPoint) {
    const PhysicsSheet& sheet = PhysicsSheet::load("Zelk4_spritehelper.pshs", "UntitledSheet");
    PhysicsSprite* sprite = PhysicsSprite::create(sheet.getEntry(entry), camera().transformScale(metresPerPoint));
    sprite_ = sprite;
    adoptBody(sprite->createBody(*engine_->getWorld(), camera().getScale() * kBodyShrink));
    calculateAABBextentForCameraChecks();
}

void TargetObject::setMaterial(float density, float friction) {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetDensity(density);
        fixture->SetFriction(friction);
    }
    body_->ResetMassData();
}

void TargetObject::setCollisionFilters() {
    setCollisionFilters(getCategoryBits(), getMaskBits());
}

void TargetObject::setCollisionFilters(CollisionBits category, CollisionBits mask) {
    b2Filter filter;
    filter.categoryBits = category;
    filter.maskBits = mask;
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetFilterData(filter);
    }
}

void TargetObject::place(b2Vec2 position, int z) {
    enterRound();
    setCollisionFilters();
    body_->SetTransform(position, 0);
    // Sleep is the only way to drop the forces that are left over from its last step.
    body_->SetAwake(false);
    body_->SetAwake(true);
    body_->SetEnabled(true);

    engine_->addChildNode(sprite_, z);
    sprite_->setVisible(true);
    setPos();
    setRot();
}

void TargetObject::park() {
    released_ = true;
    // A rope left welded to the body would drag the player to wherever it is placed next.
    while (const b2JointEdge* edge = body_->GetJointList()) body_->GetWorld()->DestroyJoint(edge->joint);
    body_->SetEnabled(false);
    sprite_->removeFromParent();
}

void TargetObject::followBodyIfVisible() {
    if (!checkAndSetVisibilityUsingExtents()) return;
    setPos();
    setRot();
}

}  // namespace aiora
