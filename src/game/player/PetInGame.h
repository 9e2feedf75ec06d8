#pragma once

#include "game/GameObject.h"

namespace aiora {

class Pet;
class Player;

// The pet that flies along above the player and collects what it touches. It steers for a spot that wanders about, and
// overshoots it, which is what makes it look alive.
class PetInGame : public GameObject {
public:
    PetInGame(GameEngine* engine, Player* player);

    void init();
    void update(float dt) override;

    CollisionBits getCategoryBits() const override { return CAT_PET; }
    CollisionBits getMaskBits() const override { return CAT_COIN | CAT_PICKUP; }
    ObjectType getObjectType() const override { return OBJTYPE_PET; }

private:
    // A big pet is sent on ahead, so that it does not cover the player.
    bool isBig() const { return petScale_ > 3; }
    void wander(float dt);
    void hover(b2Vec2 goal, float dt);
    void keepPace(b2Vec2 goal);
    // Answers the velocity that the pet is trying for.
    b2Vec2 chase(b2Vec2 goal);
    void setPetSpeedWithDelta(b2Vec2 velocity, float maxChange);
    void pose(b2Vec2 velocity, float dt);

    Player* player_;
    Pet* pet_ = nullptr;
    float petScale_ = 1;
    float sizeFactor_ = 1;
    b2Vec2 offset_{0, 0};
    float wanderTimer_ = 0;
    bool catchUp_ = false;
    // How far the wings are through their cycle, from 0 to 1.
    float wingPhase_ = 0;
};

}  // namespace aiora
