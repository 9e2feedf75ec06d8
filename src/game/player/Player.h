#pragma once

#include <memory>
#include <vector>

#include "game/ObjectHandle.h"
#include "game/player/RocketType.h"
#include "game/player/RopeObject.h"

namespace aiora {

class ActiveRocket;
class AirBag;
class PetInGame;
class PlayerLimb;
class Rope;
class ShootingRope;

// The character of a round: the torso, with the limbs, rope, boosts and pet that it owns and updates.
// It waits on the starting arch until the launch, flies, and stays dead once nothing has saved it.
class Player : public RopeObject {
public:
    enum class AirbagOffer { None, Showing, Declined };
    enum class Shot { Nothing, Missed, Hit };

    explicit Player(GameEngine* engine);
    ~Player() override;

    void init(b2Vec2 position);
    void update(float dt) override;
    void contactEvent(b2Fixture* other) override;

    CollisionBits getCategoryBits() const override { return CAT_PLAYER; }
    CollisionBits getMaskBits() const override { return CAT_GROUND | CAT_DEFAULT | CAT_COIN | CAT_PICKUP; }
    ObjectType getObjectType() const override { return OBJTYPE_PLAYER; }

    // Life and death.
    void launch(b2Vec2 touch);
    void die();
    void forceEndGame_NextLevelReached();
    void splashWater(PlayerLimb* limb);
    bool isLaunched() const { return launched_; }
    bool isAlive() const { return alive_; }
    float getDistanceAtDeath() const { return distanceAtDeath_; }

    // The ragdoll.
    void setVelocityToBodyAndLimbs(b2Vec2 velocity);
    void setVelocityAngularToBodyAndLimbs(float velocity);
    void setPlayerVisible(bool visible);
    const std::vector<std::unique_ptr<PlayerLimb>>& getLimbs() const { return limbs_; }
    b2Body* getRopeBody() const override;
    b2Body* getRopeBodyOther() const;
    b2Vec2 getRopeLocation() const override;
    float getHeightRatio() const { return heightRatio_; }
    float getMassRatio() const { return massRatio_; }
    float getCharactersConstantWeightMultiplier() const { return weightMultiplier_; }

    // The rope. A touch lets go of the rope if there is one, and otherwise shoots.
    Shot launchRope(const b2Vec2& touch, bool guided);
    GameObject* testPlayerShootsRope(const b2Vec2& touch, bool shoot, bool launching, bool noMissRope);
    void createActualBox2dRope(GameObject* target, b2Vec2 point);
    void removeRope(bool letGo);
    void setRopeBroken();
    void destroyRopeOnUpdate();
    bool canLaunchRope() const;
    Rope* getRope() const { return rope_; }
    // True from the moment that a shot is on its way to a target.
    bool isRopeConnectedToTarget() const;
    // Null also when the target has left the round with the rope still on it.
    GameObject* getRopeTargetCurrent() const;

    // Boosts.
    void startRocket(RocketType type);
    bool hasActiveRocket() const { return rocket_ != nullptr; }
    int getRocketsInARow() const { return rocketsInARow_; }
    void toggleFlyer();
    bool isFlyerEnabled() const { return gliderOn_; }
    void enableAirBag(b2Vec2 position);
    AirBag* getAirBag() const { return airbag_.get(); }
    bool isAirbagBoosting() const;
    int howManyAirBagsUsed() const { return airbagsUsed_; }
    bool checkIfAirbagNeedsToBeOffered(bool force);
    AirbagOffer getAirbagOfferState() const { return airbagOfferState_; }
    void setAirbagOfferState(AirbagOffer state) { airbagOfferState_ = state; }

    void coinCollectedPlaySound();
    void playSwingBonusSound();

    int getAmountOfRocketsUsed() const { return rocketsUsed_; }
    int getTimesSplashedWater() const { return timesSplashedWater_; }
    void clearTaskCounters();

private:
    // Seconds of quiet after the character has spoken.
    static constexpr float kVoiceGap = 7;

    void initRagdoll(b2Vec2 position);
    void initAirbags();
    void initGlider();
    void enablePlayerLimbsInLaunch();
    void endLife();
    bool checkAirBagUsageInDie();

    void updateTimers(float dt);
    void updateAirbag(float dt);
    void applyAirDrag(float dt);
    void updateGlider(float dt, b2Vec2 drag);
    void updateRocket(float dt);
    void cheerIfSoaring();

    void createNewRope(b2Vec2 hand, GameObject* target, b2Vec2 point);
    void updateRopeIfExists(float dt);
    void takeOverShot();
    void creakIfStretched();
    void boostOnRelease();
    void cheerOnRelease();
    void push(b2Vec2 force);

    bool launched_ = false;
    bool alive_ = true;
    float distanceAtDeath_ = 0;

    std::vector<std::unique_ptr<PlayerLimb>> limbs_;
    PlayerLimb* ropeHand_ = nullptr;
    PlayerLimb* otherHand_ = nullptr;
    PlayerLimb* gliderLimb_ = nullptr;
    float heightRatio_ = 1;
    float massRatio_ = 1;
    float weightMultiplier_ = 1;
    std::unique_ptr<PetInGame> pet_;

    std::unique_ptr<ShootingRope> shootingRope_;
    Rope* rope_ = nullptr;
    ObjectHandle ropeTarget_;
    bool ropeHit_ = false;
    bool ropeBroken_ = false;
    bool dropRopeNextStep_ = false;
    float ropeCooldown_ = 9999;  // Seconds since the last rocket ended.
    b2Vec2 attachPoint_{0, 0};
    float attachDistanceSq_ = 0;
    int pullFrames_ = 0;
    int powerPullFrames_ = 0;
    b2Vec2 powerPullForce_{0, 0};

    std::unique_ptr<ActiveRocket> rocket_;
    int rocketsInARow_ = 0;
    int rocketsUsed_ = 0;

    std::unique_ptr<AirBag> airbag_;
    AirbagOffer airbagOfferState_ = AirbagOffer::None;
    int airbagsLeft_ = 0;
    int airbagsUsed_ = 0;

    bool gliderOn_ = false;
    engine::Ref<engine::Sprite> gliderSprite_;
    engine::Vec2 gliderOffset_;
    float gliderLevel_ = 0;
    float gliderTimeLeft_ = 0;
    float gliderTimeTotal_ = 0;

    float timeSinceSplash_ = 999;
    bool splashCounted_ = true;
    int timesSplashedWater_ = 0;

    float splashSoundTimer_ = 0;
    float creakTimer_ = 0;
    float woohooCooldown_ = 0;
    float voiceCooldown_ = 0;
    float coinSoundTimer_ = 0;
    int coinStreak_ = 0;
};

}  // namespace aiora
