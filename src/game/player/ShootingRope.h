#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Ref.h"
#include "game/ObjectHandle.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace aiora {

class Player;

// The rope on its way from the hand to a target, or into the empty sky. It is only a picture: when it arrives, the
// player replaces it with the physical chain.
class ShootingRope {
public:
    enum class Status { Idle, Flying, Finished };

    explicit ShootingRope(GameEngine* engine);

    void initRopeIfNeeded();
    // The target is null for a shot that misses.
    void initNewRopeShoot(Player* player, GameObject* target, b2Vec2 point);
    void update(float dt);
    void updateSplinterExplosion();
    void hide();

    Status getStatus() const { return status_; }
    GameObject* getTarget() const { return target_.get(); }
    b2Vec2 getCurrentTargetWorldLoc() const;
    engine::Sprite* getRopeSprite() const;

private:
    void updateHit();
    void updateMiss(float dt);
    void slideAway(float dt);
    bool isPlayerOutrunningShot() const;
    void draw(b2Vec2 start, b2Vec2 tip);
    void createSplinterExplosion();

    GameEngine* engine_;
    Player* player_ = nullptr;
    ObjectHandle target_;
    b2Vec2 targetPoint_{0, 0};
    b2Vec2 targetLocalPoint_{0, 0};
    engine::Ref<engine::Sprite> ropePicture_;
    engine::Ref<engine::Sprite> endPicture_;

    Status status_ = Status::Idle;
    float flightTime_ = 0;
    float speed_ = 0;
    b2Vec2 shotDirection_{0, 0};

    // A rope that has missed leaves the hand and slides away.
    bool retracting_ = false;
    b2Vec2 retractStart_{0, 0};
    b2Vec2 retractDirection_{0, 0};
    float retractLength_ = 0;
    int retractSteps_ = 0;

    b2Vec2 splinterPoint_{0, 0};
    engine::Ref<engine::ParticleSystem> splinterSystem_;
};

}  // namespace aiora
