#pragma once

#include <box2d/b2_math.h>

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace aiora {

class GameEngine;
class Player;

// A cushion that the player carries until a fall would be fatal. It then throws the torso up, and goes on kicking it
// for as long as the limbs drag it back towards the water.
class AirBag {
public:
    AirBag(GameEngine* engine, Player* player);
    ~AirBag();

    // Whether the player is falling towards the water now; with force, from any height.
    static bool needsToBeUsed(const Player* player, bool force);

    void init(b2Vec2 position, b2Vec2 halfSize, const std::string& picture, int z);
    void update(float dt);
    bool tryToSavePlayer();
    bool isFinished() const { return used_ && boostSteps_ <= 0; }
    bool isBuffingPlayer() const { return boostSteps_ > 0; }

private:
    void applyAirBag();
    void makeSurePlayerGetsUpIfBoosting();
    void kick(int& count);

    GameEngine* engine_;
    Player* player_;
    int level_;
    engine::Ref<engine::Sprite> sprite_;
    b2Vec2 anchor_{0, 0};
    int pulse_ = 0;
    int boostSteps_ = 0;
    bool used_ = false;
    b2Vec2 rescueVelocity_{0, 0};
    int kickCountA_ = 0;
    int kickCountB_ = 0;
    int kickCountC_ = 0;
};

}  // namespace aiora
