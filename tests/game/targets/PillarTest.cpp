/*
 * Builds structures at a site away from the start and checks that they stand, that they make do
 * with the pieces in stock, and that a used piece comes back from the pool as new. Pieces are
 * recognised by where they are, so the site has to be cleared before the next structure goes up on
 * it.
 */
#include <cstdlib>

#include "engine/scene/Sprite.h"
#include "game/targets/PillarBar.h"
#include "game/targets/PillarCreator.h"
#include "game/targets/PillarObjectPool.h"
#include "support/FlightFixture.h"

namespace {

using namespace aiora;

class Pillars : public testing_support::FlightFixture {
protected:
    static inline const b2Vec2 kSite{120, 0};

    std::vector<PillarBar*> piecesOnSite() const {
        auto pieces = objectsOf<PillarBar>();
        // Leaves out what stands more than 10 metres before the site, such as the pieces of the
        // start.
        std::erase_if(pieces, [](const PillarBar* piece) { return piece->getPosition().x < kSite.x - 10; });
        return pieces;
    }

    void clearSite() {
        // Far behind the hero the pieces count as left behind, and the update returns them to the
        // pool for the next structure.
        for (PillarBar* piece : piecesOnSite()) piece->getBody()->SetTransform({-500, 0}, 0);
        round->updateObjects(kStep);
    }
};

class EveryStructure : public Pillars, public testing::WithParamInterface<PillarType> {};

INSTANTIATE_TEST_SUITE_P(Kinds, EveryStructure,
                         testing::Values(PILLAR_NORMAL, PILLAR_SINGLE_ARCH, PILLAR_STATIC, PILLAR_MULTI_ARCH,
                                         PILLAR_MULTI_ARCH_2, PILLAR_MULTI_ARCH_3, PILLAR_BRIDGE));

TEST_P(EveryStructure, StandsForThirtySeconds) {
    begin();
    for (int seed = 1; seed <= 8; ++seed) {
        srand48(seed);
        PillarCreator::createPillar(round, kSite, false, GetParam());
        std::vector<std::pair<PillarBar*, b2Vec2>> placed;
        for (PillarBar* piece : piecesOnSite()) placed.emplace_back(piece, piece->getPosition());
        ASSERT_GE(placed.size(), 8u);

        // Only the physics runs for these 1,800 steps; the round is not updated and so releases
        // nothing meanwhile.
        stepWorld(30 * 60);
        for (const auto& [piece, start] : placed) {
            // A statue is dropped from above, and may miss.
            if (piece->getType() == PILLAR_BAR_STATUE) continue;
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", piece at " << start.x << ", " << start.y);
            EXPECT_NEAR(piece->getPosition().x, start.x, 0.5f);
            // Pieces may sink a little as the stack settles, hence more room in height than to the
            // side.
            EXPECT_NEAR(piece->getPosition().y, start.y, 2);
            EXPECT_NEAR(piece->getBody()->GetAngle(), 0, 0.05f);
        }
        clearSite();
    }
}

TEST_F(Pillars, APillarIsOnlyAsHighAsThePoolAllows) {
    begin();
    while (pools->pillars().amountOfSpecificObjectsLeft(PILLAR_BAR_MIDDLE, PILLAR_SCALE_NORMAL) > 3) putBlock({0, 900});
    PillarCreator::initNormalPillar(round, kSite, true, 12);
    // The three middle pieces left in the pool and two others.
    EXPECT_EQ(piecesOnSite().size(), 5u);

    clearSite();
    // Clearing the site gave the three middle pieces back, so they are used up again. With none
    // left, just the two other pieces stand.
    for (int i = 0; i < 3; ++i) putBlock({0, 900});
    PillarCreator::initNormalPillar(round, kSite, true, 12);
    EXPECT_EQ(piecesOnSite().size(), 2u);
}

TEST_F(Pillars, TheStartingArchIsAnOrdinaryPieceWhenPlacedAgain) {
    begin();
    const auto pieces = objectsOf<PillarBar>();
    PillarBar* arch = *std::ranges::find(pieces, PILLAR_BAR_ARCH, &PillarBar::getType);
    // The starting arch collides by a filter of its own, which must not survive its next use.
    ASSERT_EQ(arch->getBody()->GetFixtureList()->GetFilterData().maskBits, CAT_ALL);
    hoverAt(kOpenSky);
    ASSERT_TRUE(arch->isReleased());
    // As lightning leaves it.
    arch->getSprite()->setColor({15, 15, 15});

    // Takes arches out of the pool until it hands over the very one from the start.
    while (pools->pillars().retainObject(PILLAR_BAR_ARCH, PILLAR_SCALE_NORMAL, kSite, false, false) != arch) {
    }
    EXPECT_EQ(arch->getBody()->GetType(), b2_dynamicBody);
    EXPECT_EQ(arch->getSprite()->getColor().r, 255);
    for (const b2Fixture* fixture = arch->getBody()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        EXPECT_EQ(fixture->GetFilterData().categoryBits, CAT_PILLAR);
    }
}

}  // namespace
