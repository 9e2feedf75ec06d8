#pragma once

#include <array>

#include "game/targets/TargetObject.h"

namespace aiora {

// The only hold high above the pillars. Its colour tells which of five ways it flies, and it leaves a fading trail.
class Ufo : public TargetObject {
public:
    explicit Ufo(GameEngine* engine);

    void init(b2Vec2 position);
    void releaseObject() override;
    void release() override;
    void update(float dt) override;
    bool isRemoved() override;

    CollisionBits getCategoryBits() const override { return CAT_FLYER; }
    CollisionBits getMaskBits() const override { return CAT_GROUND; }
    ObjectType getObjectType() const override { return OBJTYPE_UFO; }

private:
    enum class Pattern { Red, Green, Blue, White, Yellow };
    // The shuttling patterns go through all of these; the others use the first few.
    enum class Phase { Start, Outward, TurningBack, Homeward, TurningOut };
    static constexpr int kTrailLength = 6;

    void createTrail();
    void updateTrail();
    void hum(float dt);

    // Each answers the force of this step.
    b2Vec2 move();
    b2Vec2 moveUfoRed();
    b2Vec2 moveUfoGreen();
    b2Vec2 moveUfoBlue();
    b2Vec2 moveUfoOriginal();
    b2Vec2 moveUfoYellow();
    float weight() const;

    Pattern pattern_ = Pattern::Red;
    Phase phase_ = Phase::Start;
    b2Vec2 base_{0, 0};
    b2Vec2 target_{0, 0};
    float amp_ = 1;
    float humTimer_ = 0;

    std::array<engine::Ref<engine::Sprite>, kTrailLength> trail_;
    std::array<b2Vec2, kTrailLength> trailPositions_{};
    int newest_ = 0;
};

}  // namespace aiora
