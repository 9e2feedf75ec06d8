#pragma once

#include "engine/scene/Sprite.h"

class b2Body;
class b2World;

namespace engine {

struct PhysicsEntry;

// A sprite of a physics sheet, which can make a body in the shape of its picture at the size that it is shown.
// The body belongs to the caller, because a node may outlive the world.
class PhysicsSprite : public Sprite {
public:
    // The entry must outlive the sprite. At a scale of 1, a point of the sheet covers a point of the window.
    static PhysicsSprite* create(const PhysicsEntry& entry, Vec2 scale);

    PhysicsSprite(const PhysicsEntry& entry, Vec2 scale);

    // At the origin, and disabled until the caller has placed it.
    b2Body* createBody(b2World& world, float pointsPerMetre) const;

private:
    const PhysicsEntry& entry_;
    Vec2 pointsPerPixel_;
};

}  // namespace engine
