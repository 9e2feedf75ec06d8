/*
 * Throws rocks, balloons, ufos and meteors into a round and follows them until they leave it.
 * Objects come from pools and stay readable after their release, so the tests can ask isReleased
 * of a pointer they kept. The hero is held in place to fix the point from which the round judges
 * distances, and bodies are moved by hand to bring an end about quickly. Blasts are measured by
 * the speed they give to objects at rest.
 */
#include <cstdlib>

#include "game/ObjectHandle.h"
#include "game/targets/Meteor.h"
#include "game/targets/MeteorManager.h"
#include "game/targets/Rock.h"
#include "game/targets/Ufo.h"
#include "game/targets/Zeppelin.h"
#include "support/FlightFixture.h"

namespace {

using namespace aiora;
using testing_support::FlightFixture;
using FlyingTargets = FlightFixture;

TEST_F(FlyingTargets, ARockPeaksAboveThePlayerAndLeavesWhenItLands) {
    begin();
    hoverAt({50, 30});
    Rock* rock = add(pools->rocks(), b2Vec2(60, 3.75f));
    float peak = 0;
    for (int frame = 0; frame < 600 && !rock->isReleased(); ++frame) {
        peak = std::max(peak, rock->getPosition().y);
        frames();
    }
    EXPECT_TRUE(rock->isReleased());
    // The hero hovers at 30, so the rock rises 25 to 45 metres above him.
    EXPECT_GT(peak, 55);
    EXPECT_LT(peak, 75);
}

// The tutorial asks after the newest rock long after it was thrown; one that has gone must count as none, also once
// its pool has thrown it again elsewhere.
TEST_F(FlyingTargets, AHandleForgetsARockThatHasLeftTheRound) {
    begin();
    hoverAt({50, 30});
    Rock* rock = add(pools->rocks(), b2Vec2(60, 3.75f));
    const ObjectHandle newest(rock);
    EXPECT_EQ(newest.get(), rock);

    rock->getBody()->SetTransform({60, -5}, 0);
    round->updateObjects(kStep);
    ASSERT_TRUE(rock->isReleased());
    EXPECT_EQ(newest.get(), nullptr);
    // The pool hands out the same rock again, so its address alone cannot tell the handle that the
    // throw it knew is over.
    ASSERT_EQ(add(pools->rocks(), b2Vec2(80, 3.75f)), rock);
    EXPECT_EQ(newest.get(), nullptr);
}

TEST_F(FlyingTargets, ABalloonFloatsUntilTiltedAndCrashesOnce) {
    begin();
    Zeppelin* balloon = add(pools->zeppelins(), b2Vec2(100, 70));
    frames(300);
    EXPECT_NEAR(balloon->getPosition().y, 70, 1.5f);
    EXPECT_NEAR(balloon->getVelocity().x, -2, 0.01f);

    // Two radians is about 115 degrees, well past lying on its side.
    balloon->getBody()->SetTransform(balloon->getPosition(), 2);
    for (int frame = 0; frame < 600 && !balloon->isReleased(); ++frame) frames();
    EXPECT_TRUE(balloon->isReleased());
    EXPECT_EQ(round->getAirBalloonsCrashed(), 1);
}

TEST_F(FlyingTargets, UfosOfEveryPatternStayAloftAndTakeTheirTrailsAlong) {
    begin();
    const int nodes = sceneNodeCount();
    // A fixed seed makes the twenty ufos choose the same patterns on each run.
    srand48(1);
    for (int i = 0; i < 20; ++i) add(pools->ufos(), b2Vec2(300, 150));
    const auto ufos = objectsOf<Ufo>();

    for (int second = 0; second < 30; ++second) {
        for (int step = 0; step < 60; ++step) {
            stepWorld();
            // Steps the world and the ufos by hand, without the rest of a frame, so the round has
            // no chance to release them during the thirty seconds.
            for (Ufo* ufo : ufos) ufo->update(kStep);
        }
        for (const Ufo* ufo : ufos) {
            ASSERT_GT(ufo->getPosition().y, 10);
            ASSERT_LT(b2Distance(ufo->getPosition(), {300, 150}), 600);
        }
    }

    for (Ufo* ufo : ufos) ufo->getBody()->SetTransform({-5000, 100}, 0);
    round->updateObjects(kStep);
    // The count from before the ufos came is reached again only if their trails leave the scene
    // too.
    EXPECT_EQ(sceneNodeCount(), nodes);
}

class Meteors : public FlightFixture {
protected:
    // Sets a meteor off against a fixed block there.
    void explode(MeteorScale scale, b2Vec2 point) {
        putBlock(point);
        // The update takes no time, so the pieces around have not moved when the blast reaches
        // them.
        round->getMeteorManager()->retainMeteor(scale, point, {0, 0}, true, false)->update(0);
    }

    // Mass times speed equals the impulse only for an object that was at rest before.
    static float impulseOn(const GameObject* object) {
        return object->getBody()->GetMass() * object->getVelocity().Length();
    }

    bool anyFallsAt(float x) {
        hoverAt({x, 500});
        bool any = false;
        for (int frame = 0; frame < 300; ++frame) {
            frames();
            // Remembers a meteor seen in any of the 300 frames, as it may be gone by the last one.
            any = any || !objectsOf<Meteor>().empty();
        }
        return any;
    }
};

TEST_F(Meteors, TheBlastWeakensToNothingAtItsRadius) {
    begin(LEVEL_2);
    struct Case {
        MeteorScale scale;
        float radius, perMetre;
    };
    // The impulse grows by perMetre for each metre inside the radius. The inner block lies 4
    // metres inside, which gives 8 for the tiny meteor and 20 for the giant one. The hero feels
    // half the radius and 0.5 per metre: at 10 metres from the tiny one, (15.83 - 10) * 0.5, or
    // about 2.9.
    for (const auto& [scale, radius, perMetre] : {Case{METEOR_TINY, 31.667f, 2}, Case{METEOR_GIANT, 38.333f, 5}}) {
        hoverAt(kOpenSky);
        const b2Vec2 centre = kOpenSky + b2Vec2(10, 0);
        const GameObject* inside = putBlock(centre + b2Vec2(0, radius - 4), false);
        const GameObject* outside = putBlock(centre - b2Vec2(0, radius + 0.01f), false);
        explode(scale, centre);

        EXPECT_NEAR(impulseOn(inside), 4 * perMetre, 0.05f);
        EXPECT_GT(inside->getVelocity().y, 0);
        EXPECT_EQ(impulseOn(outside), 0);
        EXPECT_NEAR(impulseOn(hero), (radius / 2 - 10) * 0.5f, 0.05f);
    }
}

TEST_F(Meteors, OneThatTouchesALoosePieceExplodesAndIsGoneFourSecondsLater) {
    begin();
    hoverAt(kOpenSky);
    GameObject* block = putBlock(kOpenSky + b2Vec2(25, 0), false);
    // Without gravity the block hangs still until the meteor comes, so its speed is due to the
    // meteor alone.
    block->getBody()->SetGravityScale(0);
    const Meteor* meteor =
        round->getMeteorManager()->retainMeteor(METEOR_TINY, kOpenSky + b2Vec2(25, 10), {0, -45}, false, false);
    // At 45 metres a second the 10 metres take about 13 frames, so 20 are enough for the contact.
    frames(20);
    EXPECT_LT(block->getVelocity().y, 0);
    EXPECT_GT(block->getVelocity().y, -5) << "only the blast pushes";
    EXPECT_FALSE(meteor->isReleased());
    frames(240);
    EXPECT_TRUE(meteor->isReleased());
}

TEST_F(Meteors, BeginAtTheLevelsDistance) {
    begin();
    EXPECT_FALSE(anyFallsAt(740));
    EXPECT_TRUE(anyFallsAt(760));
}

TEST_F(Meteors, NeverFallOnTheKidsLevel) {
    begin(LEVEL_KIDS);
    EXPECT_FALSE(anyFallsAt(2000));
}

}  // namespace
