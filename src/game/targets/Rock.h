#pragma once

#include "game/targets/TargetObject.h"

namespace aiora {

// A boulder thrown up out of the water. It is aimed to peak above the player and to keep pace, as a hold where there is
// no other.
class Rock : public TargetObject {
public:
    explicit Rock(GameEngine* engine);

    void init(b2Vec2 position);
    void releaseObject() override;
    bool isRemoved() override;
    void contactEvent(b2Fixture* other) override;
    void attachedRope(b2Vec2 point) override;

    CollisionBits getCategoryBits() const override { return CAT_DEFAULT; }
    CollisionBits getMaskBits() const override { return CAT_GROUND | CAT_DEFAULT; }
    ObjectType getObjectType() const override { return OBJTYPE_BLOCK; }

private:
    std::unique_ptr<b2Shape> createShape() const override;
    void throwUp();
    void playSplashSound();
    void playPuff();

    bool landed_ = false;
};

}  // namespace aiora
