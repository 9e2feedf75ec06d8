#pragma once

#include "engine/core/Ref.h"
#include "game/GameObject.h"

namespace engine {
class Sprite;
}

namespace aiora {

class Player;

// A head, arm, leg or tail of the ragdoll. A vital limb that touches the ground ends the flight; the others only
// splash.
class PlayerLimb : public GameObject {
public:
    PlayerLimb(GameEngine* engine, Player* player, bool vital);
    ~PlayerLimb() override;

    void init(b2Vec2 position, b2Vec2 halfSize, b2BodyType type, const std::string& texture, int z, Material material);
    // Draws the picture again over the limb at another depth: a hand that holds the rope from behind the head still
    // shows in front of it. The picture covers the limb's box, as the limb's own does.
    void showOverlay(const std::string& texture, int z);
    void setVisible(bool visible);
    void update(float dt) override;
    void release() override;
    void contactEvent(b2Fixture* other) override;

    CollisionBits getCategoryBits() const override { return CAT_PLAYER; }
    CollisionBits getMaskBits() const override { return CAT_GROUND | CAT_DEFAULT; }

private:
    void syncOverlay();

    Player* player_;
    bool vital_;
    engine::Ref<engine::Sprite> overlay_;
};

}  // namespace aiora
