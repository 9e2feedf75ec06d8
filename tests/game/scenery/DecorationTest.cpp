/*
 * Compares decorations by the pose of their sprite trees, and checks that a particle effect gives
 * up its emitter. Two decorations built from the same seed at different times must look alike at
 * the same moment, so a pose may depend on the clock and the seed but not on the frames lived
 * through.
 */
#include <cstdlib>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/scenery/LevelDecoration.h"
#include "game/scenery/ParticleEffect.h"
#include "game/scenery/WaterFall.h"
#include "support/FlightFixture.h"

namespace {

using namespace aiora;
using namespace engine;

class Decorations : public testing_support::FlightFixture {
protected:
    // The effect is declared last and so destroyed first, while the tile it was added to still
    // lives.
    struct Shown {
        Ref<Sprite> tile;
        std::unique_ptr<Effect> effect;

        // Sets the same base location before reading, so that two poses can be compared, then
        // takes five numbers from each node of the tree.
        std::vector<float> pose() const {
            effect->setBaseLocation({});
            std::vector<float> values;
            for (const Node* node : tile->listFrontToBack()) {
                values.insert(values.end(), {node->getPositionX(), node->getPositionY(), node->getRotation(),
                                             node->getScaleY(), static_cast<float>(node->getOpacity())});
            }
            return values;
        }
    };

    // The three decorations, and then the waterfall.
    Shown show(int kind) {
        // The same seed gives old and new the same random choices, which leaves their age as the
        // only difference.
        srand48(7);
        Shown shown{Sprite::create("level2/treeline.png"), nullptr};
        if (kind <= DECORATION_FIREFLIES) {
            shown.effect = std::make_unique<LevelDecoration>(round, shown.tile, LevelDecorationType(kind), 0);
        } else {
            shown.effect = std::make_unique<WaterFall>(round, shown.tile, 0, 0);
        }
        shown.effect->addToSprite(shown.tile);
        return shown;
    }
};

TEST_F(Decorations, MoveWithTimeAndKeepNoMemoryOfEarlierFrames) {
    begin();
    for (int kind = 0; kind < 4; ++kind) {
        const Shown veteran = show(kind);
        const auto before = veteran.pose();
        frames(20);
        EXPECT_NE(veteran.pose(), before) << kind;
        EXPECT_EQ(veteran.pose(), show(kind).pose()) << kind;
    }
}

TEST_F(Decorations, AnEffectLetsGoOfAnEmitterThatHasLostItsParent) {
    begin();
    const Ref<ParticleSystem> system = ParticleSystem::create(ParticleSettings::sun(), "sparkle.png");
    ParticleEffect* effect = pools->particleEffects().getObject(round);
    effect->setParticleEffect(system, {0, 0}, {0, 0});
    round->addObject(effect);
    frames(2);
    EXPECT_TRUE(objectsOf<ParticleEffect>().empty());
    // The one reference left is the test's own, so the effect has dropped its share.
    EXPECT_EQ(system->getReferenceCount(), 1);
}

}  // namespace
