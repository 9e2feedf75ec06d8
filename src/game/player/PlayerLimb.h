#pragma once

#include "game/GameObject.h"

namespace aiora {

class Player;

// A head, arm, leg or tail of the ragdoll. A vital limb that touches the ground ends the flight; the others only
// splash.
class PlayerLimb : public GameObject {
public:
    PlayerLimb(GameEngine* engine, Player* player, bool vital);

    void init(b2Vec2 position, b2Vec2 halfSize, b2BodyType type, const std::string& texture, int z, Material material);
    void update(float dt) override;
    void contactEvent(b2Fixture* other) override;

    CollisionBits getCategoryBits() const override { return CAT_PLAYER; }
    CollisionBits getMaskBits() const override { return CAT_GROUND | CAT_DEFAULT; }

private:
    Player* player_;
    bool vital_;
};

}  // namespace aiora
