/*
 * Checks that the characters stand, launch and hold together, and when the hero dies or loses a
 * life. The parameterised tests buy and choose their character before begin(), because the round
 * takes its character from the settings as it starts. They examine the ragdoll through the joints
 * and bodies of the physics world, while the plain tests move the hero and ask him about the
 * outcome.
 */
#include <optional>

#include "game/player/PlayerLimb.h"
#include "model/Character.h"
#include "model/LivesHandler.h"
#include "support/FlightFixture.h"

namespace {

using namespace aiora;
using testing_support::FlightFixture;
using PlayerTest = FlightFixture;

class EveryCharacter : public FlightFixture, public testing::WithParamInterface<int> {
protected:
    // The two anchors of a sound joint lie almost on one point, so their distance shows how far a
    // limb is torn off. Joints between two limbs, away from the torso, are not looked at.
    float widestJointGap() const {
        float widest = 0;
        for (const b2JointEdge* edge = hero->getBody()->GetJointList(); edge; edge = edge->next) {
            widest = std::max(widest, b2Distance(edge->joint->GetAnchorA(), edge->joint->GetAnchorB()));
        }
        return widest;
    }

    // The lowest point of the limbs that hold the character up until the launch; none for the fish.
    std::optional<float> feet() const {
        std::optional<float> lowest;
        for (const b2JointEdge* edge = hero->getBody()->GetJointList(); edge; edge = edge->next) {
            // Limbs that hold a waiting character are static bodies; moving ones would give a
            // bottom that says nothing about its stand.
            if (edge->other->GetType() != b2_staticBody) continue;
            for (const b2Fixture* fixture = edge->other->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                const float bottom = fixture->GetAABB(0).lowerBound.y;
                // The first fixture sets the value to beat. Starting from 0 would be wrong, as the
                // feet rest above 47 and 0 would stay the lowest.
                lowest = std::min(lowest.value_or(bottom), bottom);
            }
        }
        return lowest;
    }
};

// Range leaves its end out, so the indices run from 0 to 11.
INSTANTIATE_TEST_SUITE_P(Cast, EveryCharacter, testing::Range(0, 12));

TEST_P(EveryCharacter, StandsOnTheArchLaunchesAndHoldsTogether) {
    settings()->getCharacterInIndex(GetParam())->buy();
    settings()->setCharacter(GetParam());
    begin();
    ASSERT_EQ(round->getCharacter(), settings()->getCharacterInIndex(GetParam()));

    // Ten seconds of waiting, in which a character that slides or sinks would leave its place.
    frames(600);
    EXPECT_NEAR(hero->getPosition().x, 4.5f, 1);
    EXPECT_GT(hero->getPosition().y, 47.6f);
    // A character no taller than the hero stands where the hero's feet rest, give or take a hand.
    if (const auto bottom = feet(); bottom && hero->getHeightRatio() <= 1) {
        EXPECT_NEAR(*bottom, 47.66f, 0.25f);
    }

    hero->launch(kFirstPillar);
    ASSERT_TRUE(hero->isLaunched());
    float widestGap = 0;
    // Ends at the pillar or after five seconds; the check of x below tells the two apart.
    for (int frame = 0; frame < 300 && hero->getPosition().x < kFirstPillar.x; ++frame) {
        frames();
        widestGap = std::max(widestGap, widestJointGap());
    }
    EXPECT_TRUE(hero->isAlive());
    EXPECT_GE(hero->getPosition().x, kFirstPillar.x);
    EXPECT_LT(widestGap, 0.5f);
}

// The fish, first in the cast, has no arms: its head and tail hold the rope.
class EveryArmedCharacter : public EveryCharacter {};
INSTANTIATE_TEST_SUITE_P(Cast, EveryArmedCharacter, testing::Range(1, 12));

// Free arms put out level would swing as pendulums, through a T and back, for as long as the character waits.
TEST_P(EveryArmedCharacter, WaitsWithItsArmsAtRest) {
    settings()->getCharacterInIndex(GetParam())->buy();
    settings()->setCharacter(GetParam());
    // Guards the range above: if the cast changed its order, the fish would be stopped here.
    ASSERT_NE(settings()->getCharacterInIndex(GetParam())->getTexture(), "fisu");
    begin();

    float fastest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        frames();
        for (const b2Body* arm : {hero->getRopeBody(), hero->getRopeBodyOther()}) {
            // The highest speed of all frames counts, because a swinging arm stands still for a
            // moment at each turn.
            fastest = std::max(fastest, std::abs(arm->GetAngularVelocity()));
        }
    }
    EXPECT_LT(fastest, 0.05f);
}

TEST_F(PlayerTest, OnlyALaunchThatFindsATargetCostsALife) {
    begin();
    const int lives = player()->getLivesHandler()->getLivesRemaining();
    // Nothing to hold on to lies there, so the character stays on the arch and keeps its life.
    hero->launch({5, 60});
    EXPECT_FALSE(hero->isLaunched());
    EXPECT_EQ(player()->getLivesHandler()->getLivesRemaining(), lives);

    hero->launch(kFirstPillar);
    EXPECT_EQ(player()->getLivesHandler()->getLivesRemaining(), lives - 1);
}

TEST_F(PlayerTest, DiesOnTheGroundHoweverFarFromTheStart) {
    begin();
    hoverAt({700, 8});
    setWeightless(false);
    frames(120);
    EXPECT_FALSE(hero->isAlive());
    // Falling takes the hero a little off 700, hence the 3 either way.
    EXPECT_NEAR(hero->getDistanceAtDeath(), 700, 3);
    EXPECT_GT(hero->getPosition().y, 0);
}

TEST_F(PlayerTest, DiesBehindTheStart) {
    begin();
    // Barely behind 0 is enough to die, and the distance is then given as 0, not as a negative
    // number.
    hoverAt({-0.1f, 80});
    EXPECT_FALSE(hero->isAlive());
    EXPECT_EQ(hero->getDistanceAtDeath(), 0);
}

TEST_F(PlayerTest, ASplashCountsOnceItHasBeenSurvived) {
    begin();
    // Height 3 is the splash, and the move up to 10 ends it. The count follows between 60 and 100
    // frames later, so a touch of the water that ends in death need not be counted.
    hoverAt({50, 3});
    moveTo({50, 10});
    frames(60);
    EXPECT_EQ(hero->getTimesSplashedWater(), 0);
    frames(40);
    EXPECT_EQ(hero->getTimesSplashedWater(), 1);
}

}  // namespace
