#include <box2d/box2d.h>

#include "engine/physics/PhysicsSheet.h"
#include "engine/physics/PhysicsSprite.h"
#include "engine/physics/RopeJoint.h"
#include "engine/storage/Files.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using Physics = testing_support::EngineFixture;

b2Body* addBall(b2World& world, b2BodyType type, b2Vec2 position) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = position;
    b2CircleShape shape;
    shape.m_radius = 0.1f;
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&shape, 1);
    return body;
}

TEST(RopeJoint, ReelsInGraduallyAndNeverPushes) {
    b2World world({0, 0});
    b2Body* post = addBall(world, b2_staticBody, {0, 0});
    b2Body* far = addBall(world, b2_dynamicBody, {5, 0});
    b2Body* near = addBall(world, b2_dynamicBody, {0, 1});
    createRopeJoint(far, post, 2);
    createRopeJoint(near, post, 2);

    world.Step(1.0f / 60, 6, 2);
    EXPECT_NEAR(far->GetPosition().x, 5 - 2 * b2_maxLinearCorrection, 0.001f);

    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60, 6, 2);
    EXPECT_NEAR(far->GetPosition().x, 2, 0.01f);
    EXPECT_EQ(near->GetPosition().y, 1);
}

constexpr const char* kDocument = R"(<document>
  <sheet name="other" image="other.png"><sprite name="block" x="0" y="0" width="1" height="1"/></sheet>
  <sheet name="stones" image="stones.png" scale="2">
    <sprite name="block" x="10" y="20" width="80" height="40">
      <body type="dynamic" density="3" friction="0.5" restitution="0">
        <polygon points="-40,-20 40,-20 40,20 -40,20"/>
        <polygon points="0,0 1,1"/>
        <circle x="0" y="40" radius="8"/>
      </body>
    </sprite>
  </sheet>
</document>)";

TEST_F(Physics, ABodyMatchesItsSpriteAtTheSizeShown) {
    const PhysicsSheet sheet = PhysicsSheet::parse(kDocument, "stones");
    const PhysicsSprite* sprite = PhysicsSprite::create(sheet.getEntry("block"), {3, 3});
    b2World world({0, 0});
    const b2Body* body = sprite->createBody(world, 30);

    EXPECT_EQ(sprite->getTextureRect(), Rect(10, 20, 80, 40));
    EXPECT_EQ(sprite->getBoundingBox().size, Size(120, 60));
    // A box of 4 by 2 m and a circle of 0.4 m; the polygon of two points is left out.
    EXPECT_NEAR(body->GetMass(), 3 * (8 + b2_pi * 0.16f), 0.001f);
    EXPECT_TRUE(body->GetFixtureList()->TestPoint({0, 2.3f}));
}

TEST_F(Physics, AnUnknownEntryIsReportedAndHasNoShape) {
    const PhysicsSheet sheet = PhysicsSheet::parse("not a document", "stones");
    b2World world({0, 0});
    EXPECT_EQ(PhysicsSprite::create(sheet.getEntry("block"), {1, 1})->createBody(world, 30)->GetFixtureList(), nullptr);
    EXPECT_EQ(missingNames(), std::vector<std::string>{"block"});
}

}  // namespace
