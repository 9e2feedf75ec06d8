#pragma once

#include "game/GameObject.h"

namespace aiora {

// The killing floor under the water. It is 400 m long and jumps along with the player, so the level has no end.
class Ground : public GameObject {
public:
    using GameObject::GameObject;

    void init(b2Vec2 position);
    void update(float dt) override;

    bool getKillsOnContact() const override { return true; }
    ObjectType getObjectType() const override { return OBJTYPE_GROUND; }
};

}  // namespace aiora
