#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Ref.h"
#include "game/player/RocketType.h"
#include "ui/SoundEnum.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace aiora {

class GameEngine;
class Player;

// A rocket strapped to the player. It drags both hands forward, climbs while the screen is left alone, dives while a
// finger is on it, and ends in a burst.
class ActiveRocket {
public:
    // Answers whether a rocket was running already. A weaker type than the running one changes nothing.
    bool startRocket_OrAddToExisting(GameEngine* engine, RocketType type);
    void update(float dt);
    void stopRocketIfStillExists();
    bool isFinished() const { return type_ == ROCKET_NONE; }

private:
    // Degrees clockwise from straight up.
    static constexpr float kClimbAngle = 60;
    static constexpr float kDiveAngle = 100;
    static constexpr float kFirstAngleStep = 2;

    float getRocketScaleFactor() const;
    float getRocketScaleFactorFromZero() const;
    SoundEnum getRocketSound() const;
    float getRocketSoundLength() const;
    void createPicture();
    void createFlame();
    void playJetSound();

    void updateGroundEscape(const Player& player);
    void steer(bool diving);
    void pushHands(const Player& player, bool diving, float dt);
    void updateRocketPos(const Player& player);
    void explode(const Player& player);

    GameEngine* engine_ = nullptr;
    RocketType type_ = ROCKET_NONE;
    engine::Ref<engine::Sprite> rocketSprite_;
    engine::Ref<engine::ParticleSystem> flame_;
    b2Vec2 rocketPosition_{0, 0};
    float thrust_ = 0;
    float lift_ = 0;
    float timeLeft_ = 0;
    float soundTimer_ = 0;
    float angle_ = kClimbAngle;
    float angleStep_ = kFirstAngleStep;
    int boostSteps_ = 0;
    bool ended_ = false;
};

}  // namespace aiora
