#pragma once

#include "game/targets/MeteorScale.h"
#include "game/targets/MeteorTrail.h"
#include "game/targets/Zelk4Object.h"

namespace aiora {

class MeteorManager;

// A burning rock that falls in a straight line until it meets stone or water. It touches nothing on its way: all the
// harm is done by its blast, which throws loose stones and the player.
class Meteor : public Zelk4Object {
public:
    Meteor(GameEngine* engine, MeteorScale scale, MeteorManager* manager);

    // Launches the meteor and adds it to the round's objects.
    void initObject(b2Vec2 position, b2Vec2 velocity, bool playSound);
    void releaseObject() override;
    void update(float dt) override;
    bool isRemoved() override { return state_ == State::Finished; }
    void preSolveContact(b2Contact* contact) override;

    MeteorScale getScale() const { return scale_; }
    CollisionBits getCategoryBits() const override { return CAT_METEOR; }
    CollisionBits getMaskBits() const override { return CAT_PILLAR | CAT_TARGET_OBSTACLE; }
    ObjectType getObjectType() const override { return OBJTYPE_METEOR; }
    int getTargetPriority() const override { return -1; }
    bool isOutsideScreenX_FromLeft() const override { return false; }
    bool isOutsideScreenX(float /*widthFactor*/) const override { return false; }

private:
    enum class State { Flying, Hit, Exploding, Finished };

    void fly();
    void playApproachSoundIfNear();
    bool shouldCollideWithStaticBody() const;
    void explodeAt(engine::Vec2 point);
    void blast(GameObject& object) const;
    float distanceTo(b2Vec2 point) const { return b2Distance(getPosition(), point); }
    engine::Vec2 getParticleSystemPos() const;

    MeteorManager* manager_;
    MeteorScale scale_;
    MeteorTrail trail_;
    State state_ = State::Finished;
    float timer_ = 0;
    bool hitSoundPlayed_ = true;
};

}  // namespace aiora
