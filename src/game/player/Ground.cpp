/*
 * Lays a flat static edge and shifts it sideways whenever the player has moved too far from its
 * middle.
 */
#include "game/player/Ground.h"

#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "game/player/Player.h"
#include "game/round/GameEngine.h"

namespace aiora {
namespace {

constexpr float kHalfLength = 200;
constexpr float kJumpDistance = 100;

}  // namespace

void Ground::init(b2Vec2 position) {
    GameObject::init(4, position, {kHalfLength, 0}, b2_staticBody, "", 0, {});

    b2EdgeShape edge;
    // These ends are relative to the body, so moving the body moves the whole edge.
    edge.SetTwoSided({-kHalfLength, 0}, {kHalfLength, 0});
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.density = 1;
    fixture.friction = 0.8f;
    fixture.filter.categoryBits = CAT_GROUND;
    fixture.filter.maskBits = CAT_ALL;
    body_->CreateFixture(&fixture);
}

void Ground::update(float /*dt*/) {
    const float playerX = engine_->getPlayer()->getPosition().x;
    // With the ground at 0 and the player at 101, the edge moves to span -99 to 301.
    if (std::abs(getPosition().x - playerX) > kJumpDistance) {
        body_->SetTransform({playerX, getPosition().y}, body_->GetAngle());
    }
}

}  // namespace aiora
