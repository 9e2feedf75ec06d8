#pragma once

#include <string>

#include "game/GameObject.h"

namespace aiora {

// Something that a rope can be shot at. A target whose shape is drawn by the artist comes from the physics sheet, keeps
// its body and sprite for the whole round, and is only parked while it waits in its pool.
class TargetObject : public GameObject {
public:
    TargetObject(GameEngine* engine, int targetPriority) : GameObject(engine), targetPriority_(targetPriority) {}

    int getTargetPriority() const override { return targetPriority_; }
    CollisionBits getCategoryBits() const override { return CAT_TARGET; }

protected:
    // Makes the sprite and the body, parked. One point of the sheet is drawn as metresPerPoint.
    void initFromSheet(const std::string& entry, b2Vec2 metresPerPoint);
    void setMaterial(float density, float friction);
    void setCollisionFilters();
    void setCollisionFilters(CollisionBits category, CollisionBits mask);
    // Brings a parked target into the round, upright and at rest.
    void place(b2Vec2 position, int z);
    void park();
    void followBodyIfVisible();

private:
    int targetPriority_;
};

}  // namespace aiora
