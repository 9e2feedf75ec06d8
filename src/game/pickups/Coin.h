#pragma once

#include "game/GameObject.h"

namespace aiora {

// By value: 1, 2, 3, 5 and 10.
enum CoinType { COIN_PLAIN, COIN_PALM, COIN_COLUMN, COIN_TEMPLE, COIN_GRAND };

// A coin hanging in the air for the player or the pet to fly through. It pulses, sparkles now and then, and drifts
// towards the player while a magnet runs.
class Coin : public GameObject {
public:
    explicit Coin(GameEngine* engine);

    void init(b2Vec2 position, CoinType type);
    void releaseObject() override;
    void update(float dt) override;
    // A collected coin leaves its burst and its label behind as it answers.
    bool isRemoved() override;
    void contactEvent(b2Fixture* other) override;

    CollisionBits getCategoryBits() const override { return CAT_COIN; }
    CollisionBits getMaskBits() const override { return CAT_PLAYER | CAT_PET; }

private:
    void createFixture(Material /*material*/) override { createSensorFixture(); }
    void startPulse();
    void initSparkle();
    void updateSparkle(float dt);
    void hideSparkle();
    void drift();
    void leaveEffects();

    bool collected_ = false;
    int value_ = 1;
    engine::Ref<engine::Sprite> sparkle_;
    engine::Vec2 sparkleOffset_;
    float sparkleTimer_ = 0;
    float restingScale_ = 1;
};

}  // namespace aiora
