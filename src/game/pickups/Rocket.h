#pragma once

#include "game/GameObject.h"
#include "game/player/RocketType.h"

namespace aiora {

// A boost floating in the level until the torso or the pet touches it: a rocket, a coin magnet or a power rope.
// The three share one class so that they share one pool.
class Rocket : public GameObject {
public:
    explicit Rocket(GameEngine* engine);

    void init(b2Vec2 position, RocketType type);
    // As a coin magnet.
    void init(b2Vec2 position);
    void initAsPowerRope(b2Vec2 position);

    void releaseObject() override;
    void release() override;
    void update(float dt) override;
    bool isRemoved() override;
    void contactEvent(b2Fixture* other) override;

    CollisionBits getCategoryBits() const override { return CAT_PICKUP; }
    CollisionBits getMaskBits() const override { return CAT_PLAYER | CAT_PET | CAT_ROPE; }

private:
    enum class Kind { Rocket, Magnet, PowerRope };

    void setUp(Kind kind, b2Vec2 position, const std::string& picture, float reach, b2Vec2 pictureHalfSize);
    void createFixture(Material /*material*/) override { createSensorFixture(); }

    Kind kind_ = Kind::Rocket;
    RocketType rocketType_ = ROCKET_NONE;
    bool collected_ = false;
    engine::Ref<engine::Sprite> glow_;
};

}  // namespace aiora
