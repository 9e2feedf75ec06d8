/*
 * Checks the rope from aiming to letting go: which target a touch picks, what a shot costs, how
 * the chain is built and taken down, and which path a swing follows. A shot first picks its target
 * and the chain follows some frames later, so a target can move away or be reused in between. The
 * tests put up blocks as targets and let the hero hang from them, then check the hero, the rope
 * count and the physics world.
 */
#include "engine/particles/ParticleSystem.h"
#include "game/player/PlayerLimb.h"
#include "game/player/Rope.h"
#include "game/targets/MeteorManager.h"
#include "game/targets/Rock.h"
#include "game/targets/Zeppelin.h"
#include "support/FlightFixture.h"

namespace {

using namespace aiora;
using testing_support::FlightFixture;
using RopeTest = FlightFixture;

// Relative to the torso, which starts at rest.
struct Swing {
    b2Vec2 anchor;
    // Steps are counted from the moment the rope exists. They must rise, because one and the same
    // world is stepped on from entry to entry.
    std::array<std::pair<int, b2Vec2>, 3> torsoAtStep;
};

// GoogleTest finds this function by its name and signature. Without it, a failing parameter would
// be printed as raw bytes.
void PrintTo(const Swing& swing, std::ostream* out) {
    *out << swing.anchor.x << "," << swing.anchor.y;
}

class SwingFeel : public FlightFixture, public testing::WithParamInterface<Swing> {
protected:
    // The paths were tuned with the arms held out level; a character waits with them hanging.
    static void holdArmsOut(const Player& swinger) {
        for (b2Body* arm : {swinger.getRopeBody(), swinger.getRopeBodyOther()}) {
            // Box2D puts a new joint at the head of a body's list, so this holds only while the
            // shoulder is the last joint the arm was given.
            const b2Vec2 shoulder = arm->GetJointList()->joint->GetAnchorB();
            const b2Rot back(-arm->GetAngle());
            // Turns the arm about the shoulder: its offset is rotated back by its own angle and
            // added to the shoulder again. Setting the angle alone would turn it about the body's
            // origin and pull the joint apart.
            arm->SetTransform(shoulder + b2Mul(back, arm->GetPosition() - shoulder), 0);
        }
    }
};

// The game is tuned to these paths. If they move, the rope joint or the ragdoll has changed, and so has the game.
INSTANTIATE_TEST_SUITE_P(
    Anchors, SwingFeel,
    testing::Values(Swing{{10, 5}, {{{30, {4.6f, -5.5f}}, {60, {14.6f, -5.7f}}, {120, {20.7f, 6.7f}}}}},
                    Swing{{20, 2}, {{{30, {2.7f, -8.3f}}, {60, {10.7f, -16.7f}}, {120, {33.6f, -13.1f}}}}},
                    Swing{{6, 18}, {{{30, {1.8f, -3.2f}}, {60, {5.5f, 2.8f}}, {120, {13.5f, 7.3f}}}}}));

TEST_P(SwingFeel, FollowsTheTunedPath) {
    begin();
    const b2Vec2 start(0, 150);
    // A character of its own beside the round's hero, so the test has to update it by hand after
    // each world step.
    Player swinger(round);
    swinger.init(start);
    holdArmsOut(swinger);
    // Frees the limbs that hold a waiting character up; one left static would pin the torso in
    // place.
    for (const auto& limb : swinger.getLimbs()) limb->getBody()->SetType(b2_dynamicBody);
    const b2Vec2 anchor = start + GetParam().anchor;
    putBlock(anchor);
    ASSERT_TRUE(swinger.testPlayerShootsRope(anchor, true, false, false));
    while (!swinger.getRope()) swinger.update(kStep);

    // Not reset between the entries: 30 steps lead to the first, 30 more to the second and 60 more
    // to the third.
    int step = 0;
    for (const auto& [until, expected] : GetParam().torsoAtStep) {
        for (; step < until; ++step) {
            stepWorld();
            swinger.update(kStep);
        }
        const b2Vec2 torso = swinger.getPosition() - start;
        EXPECT_LT(b2Distance(torso, expected), 1.5f) << "step " << step << ": " << torso.x << ", " << torso.y;
    }
    swinger.removeRope(false);
}

TEST_F(RopeTest, TheChainHasASegmentForEachMetreAndGoesWhole) {
    begin();
    b2World& world = *round->getWorld();
    const int bodies = world.GetBodyCount();
    const int joints = world.GetJointCount();

    // 0.3, 10.2 and 40 give one segment more than their whole metres. 3.5 gives 6 and not 4, so
    // the number cannot be worked out from the metres alone.
    for (const auto& [distance, segments] : {std::pair{0.3f, 1}, {10.2f, 11}, {3.5f, 6}, {40.0f, 41}}) {
        const b2Vec2 point = hero->getRopeLocation() + b2Vec2(distance, 0);
        hero->createActualBox2dRope(putBlock(point), point);
        EXPECT_EQ(world.GetBodyCount() - bodies, segments) << distance;
        // Segments are joined to each other and at both ends of the rope, so 11 of them need 10 +
        // 2 = 12 joints.
        EXPECT_EQ(world.GetJointCount() - joints, segments + 1) << distance;
        EXPECT_EQ(hero->getRope()->getLastNode() == nullptr, segments == 1);

        hero->removeRope(false);
        // Removal must bring both counts back to the start, which the next distance also relies
        // on.
        EXPECT_EQ(world.GetBodyCount(), bodies);
        EXPECT_EQ(world.GetJointCount(), joints);
    }
}

TEST_F(RopeTest, ATouchPicksTheBestTargetUnderItOrAlongItsLine) {
    begin();
    hoverAt(kOpenSky);
    // With the first flag false, the call only answers which target it would take. SwingFeel
    // passes true and gets a rope.
    const auto aim = [&](b2Vec2 offset) { return hero->testPlayerShootsRope(kOpenSky + offset, false, false, false); };

    GameObject* block = putBlock(kOpenSky + b2Vec2(15, 0));
    EXPECT_EQ(aim({15, 0}), block);
    // The direction counts as well as the place: touches at 3 and at 40 on the same line both find
    // the block at 15.
    EXPECT_EQ(aim({3, 0}), block) << "beyond the finger";
    EXPECT_EQ(aim({40, 0}), block) << "short of the finger";
    EXPECT_EQ(aim({0, 0}), nullptr) << "no direction";

    putBlock(kOpenSky + b2Vec2(0, -24));
    // The same touch at the same block, 24 below, finds nothing in flight but does with the third
    // flag, which stands for the launch.
    EXPECT_EQ(aim({0, -3}), nullptr) << "out of reach";
    EXPECT_NE(hero->testPlayerShootsRope(kOpenSky + b2Vec2(0, -3), false, true, false), nullptr) << "but not at launch";

    // A touch right on the big meteor finds nothing, so it is no target here.
    round->getMeteorManager()->retainMeteor(METEOR_BIG, kOpenSky + b2Vec2(0, 10), {0, 0}, true, false);
    EXPECT_EQ(aim({0, 10}), nullptr);

    // Block, balloon and rock end up in one place, so the answers show their rank: the balloon
    // goes before the block, and the rock before both.
    GameObject* balloon = add(pools->zeppelins(), kOpenSky + b2Vec2(15, 0));
    EXPECT_EQ(aim({15, 0}), balloon);
    GameObject* rock = add(pools->rocks(), kOpenSky + b2Vec2(15, 0));
    EXPECT_EQ(aim({15, 0}), rock);
}

TEST_F(RopeTest, OnlyAMissCostsARope) {
    begin();
    hoverAt(kOpenSky);
    const int ropes = round->ropesLeft();
    putBlock(kOpenSky + b2Vec2(10, 5));

    hangFrom(kOpenSky + b2Vec2(10, 5));
    // While the hero hangs, a touch lets go instead of shooting. Neither the hit nor the letting
    // go has cost a rope.
    EXPECT_EQ(hero->launchRope(kOpenSky, false), Player::Shot::Nothing);
    EXPECT_FALSE(hero->getRope());
    EXPECT_EQ(round->ropesLeft(), ropes);

    const b2Vec2 behind = hero->getPosition() + b2Vec2(-5, 0);
    // Nothing lies behind the hero, so each shot uses up a rope. With none left a shot does
    // nothing, until 32 frames later the hero can shoot again.
    for (int i = 0; i < ropes; ++i) EXPECT_EQ(hero->launchRope(behind, false), Player::Shot::Missed);
    EXPECT_EQ(hero->launchRope(behind, false), Player::Shot::Nothing);
    EXPECT_FALSE(hero->canLaunchRope());
    frames(32);
    EXPECT_TRUE(hero->canLaunchRope());
}

TEST_F(RopeTest, LettingGoBoostsOnlyForwardsAndUpwards) {
    begin();
    putBlock(kOpenSky + b2Vec2(10, 5));
    // The impulse is 0.4 times the velocity, and a part that points back or down counts as 0: (3,
    // 4) gives (1.2, 1.6), while (3, -4) gives (1.2, 0).
    for (const auto& [velocity, impulse] :
         {std::pair<b2Vec2, b2Vec2>{{3, 4}, {1.2f, 1.6f}}, {{3, -4}, {1.2f, 0}}, {{-3, -4}, {0, 0}}}) {
        hoverAt(kOpenSky);
        hangFrom(kOpenSky + b2Vec2(10, 5));
        hero->getBody()->SetLinearVelocity(velocity);
        hero->removeRope(true);
        // Mass times the change of velocity is the impulse, so the check does not depend on how
        // heavy the torso is.
        EXPECT_LT(b2Distance(hero->getBody()->GetMass() * (hero->getVelocity() - velocity), impulse), 0.001f);
    }
}

TEST_F(RopeTest, APowerRopeFlingsThePlayerAndLetsGoByItself) {
    begin();
    hoverAt(kOpenSky);
    putBlock(kOpenSky + b2Vec2(10, 0));
    round->activatePowerRope(6);
    hangFrom(kOpenSky + b2Vec2(10, 0));
    // Nobody calls removeRope(); the rope must be gone by itself within four frames.
    frames(4);
    EXPECT_FALSE(hero->getRope());
    EXPECT_GT(hero->getVelocity().x, 30);
}

TEST_F(RopeTest, ATargetThatLeavesTheRoundTakesItsWeldAlong) {
    begin();
    hoverAt(kOpenSky);
    const b2Vec2 point = kOpenSky + b2Vec2(10, 5);
    for (const bool balloon : {false, true}) {
        hoverAt(kOpenSky);
        GameObject* target = balloon ? add(pools->zeppelins(), point) : putBlock(point);
        hangFrom(point);
        ASSERT_EQ(hero->getRopeTargetCurrent(), target);

        // So far behind the round that updateObjects() releases the target. Its body lives on
        // after that and must not keep the weld, or the rope would still be tied to it.
        target->getBody()->SetTransform({-500, 100}, 0);
        round->updateObjects(kStep);
        ASSERT_TRUE(target->isReleased());
        EXPECT_EQ(target->getBody()->GetJointList(), nullptr);
        EXPECT_EQ(hero->getRopeTargetCurrent(), nullptr);
        // Letting go must also work for a rope whose target end is already loose.
        hero->removeRope(true);
    }
}

TEST_F(RopeTest, AShotWhoseTargetIsPlacedElsewhereComesToNothing) {
    begin();
    hoverAt(kOpenSky);
    Rock* rock = add(pools->rocks(), kOpenSky + b2Vec2(15, 0));
    ASSERT_EQ(hero->launchRope(rock->getPosition(), false), Player::Shot::Hit);

    // The same object is released and placed anew while the shot is on its way. The pointer to it
    // stays valid, so the shot has to notice the change in some other way.
    rock->release();
    rock->init(kOpenSky + b2Vec2(0, 15));
    frames(12);
    EXPECT_FALSE(hero->getRope());
    EXPECT_FALSE(hero->isRopeConnectedToTarget());
}

TEST_F(RopeTest, ARopeDroppedForARocketNoLongerCountsAsHeld) {
    begin();
    hoverAt(kOpenSky);
    putBlock(kOpenSky + b2Vec2(10, 5));
    hangFrom(kOpenSky + b2Vec2(10, 5));
    hero->startRocket(ROCKET_1);
    // The rocket drops the rope, not a call to removeRope() from here, and the connection must end
    // on that way too.
    frames();
    EXPECT_FALSE(hero->isRopeConnectedToTarget());
}

TEST_F(RopeTest, SplintersLeaveTheSceneWhenTheyAreOver) {
    begin();
    hoverAt(kOpenSky);
    const auto splinters = [&] {
        // Counts particle systems among the scene's direct children, where the splinters appear
        // once the rope takes hold. Left there after their time, they would add up with each hit.
        return std::ranges::count_if(round->getGameScene()->getChildren(), [](const auto& node) {
            return dynamic_cast<engine::ParticleSystem*>(node.get()) != nullptr;
        });
    };
    putBlock(kOpenSky + b2Vec2(10, 5));
    hangFrom(kOpenSky + b2Vec2(10, 5));
    EXPECT_GT(splinters(), 0);
    frames(60);
    EXPECT_EQ(splinters(), 0);
}

}  // namespace
