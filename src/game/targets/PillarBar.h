#pragma once

#include "game/targets/PillarTypes.h"
#include "game/targets/Zelk4Object.h"

namespace aiora {

// One block of a stone structure. A fixed block never moves; a loose one can be pulled off by the rope or blown away
// by a meteor.
class PillarBar : public Zelk4Object {
public:
    PillarBar(GameEngine* engine, b2Vec2 size, PillarBarType type, PillarBarScale scale);

    // Places the piece and adds it to the round's objects.
    void initObject(b2Vec2 position, bool fixed);
    void releaseObject() override;
    void update(float dt) override;
    bool isRemoved() override;

    // For the arch that the character starts on. Lasts until the piece is placed again.
    void setToCollideWithPlayer();

    PillarBarType getType() const { return type_; }
    PillarBarScale getScale() const { return scale_; }
    CollisionBits getCategoryBits() const override { return CAT_PILLAR; }
    CollisionBits getMaskBits() const override { return CAT_PILLAR | CAT_METEOR | CAT_TARGET_OBSTACLE; }
    ObjectType getObjectType() const override { return OBJTYPE_BLOCK; }

    using Zelk4Object::isOutsideScreenX_FromLeft;
    bool isOutsideScreenX_FromLeft(float widthFactor) const;
    bool isOutsideScreenX_FromRight(float widthFactor) const;

private:
    static int calculateZOrderForBar(float y);

    PillarBarType type_;
    PillarBarScale scale_;
};

}  // namespace aiora
