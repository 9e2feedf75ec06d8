#pragma once

#include "game/GameObject.h"

namespace aiora {

// The burst of light where a coin was collected. It grows and fades for half a second.
class CoinEffect : public GameObject {
public:
    using GameObject::GameObject;

    void init(b2Vec2 position, float size);
    void releaseObject() override;
    void update(float dt) override;
    bool isRemoved() override { return removed_; }

    CollisionBits getCategoryBits() const override { return CAT_NONE; }

private:
    bool removed_ = false;
    float elapsed_ = 0;
};

}  // namespace aiora
