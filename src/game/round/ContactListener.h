#pragma once

#include <box2d/b2_world_callbacks.h>

namespace aiora {

class GameEngine;

// Carries the physics world's contacts to the round, which hands each to the two objects involved. It is called in
// the middle of a step, while the world is locked.
class ContactListener : public b2ContactListener {
public:
    explicit ContactListener(GameEngine* engine) : engine_(engine) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    GameEngine* engine_;
};

}  // namespace aiora
