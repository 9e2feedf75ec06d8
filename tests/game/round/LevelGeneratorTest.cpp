/*
 * Samples the course laid out ahead of a moving character and checks its gaps, where its objects
 * first appear, and that it does not grow over thousands of metres. The fixture carries the
 * character along and gathers what it meets by kind; the tests then judge what was gathered. The
 * odds of the rocket types are checked without a round.
 */
#include <box2d/b2_world.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/pickups/Rocket.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/round/LevelGenerator.h"
#include "game/targets/PillarBar.h"
#include "game/targets/Rock.h"
#include "game/targets/Ufo.h"
#include "game/targets/Zeppelin.h"
#include "support/RoundFixture.h"

namespace aiora {
namespace {

class LevelGeneratorTest : public testing_support::RoundFixture {
protected:
    struct Course {
        std::set<float> columns;
        // The x of each, where it was first seen.
        std::map<int, float> rocks, balloons, pickups, ufos;
    };

    // Carries the character along at that height, a metre a frame.
    void survey(int from, int to, float height) {
        for (int x = from; x < to; ++x) {
            moveTo({static_cast<float>(x), height});
            for (GameObject* object : round->getObjects()) {
                const auto* piece = dynamic_cast<PillarBar*>(object);
                // The same bar is met on many frames. The set keeps each x once and in rising
                // order, so neighbouring entries give the gaps.
                if (piece && piece->getType() == PILLAR_BAR_BOTTOM) course.columns.insert(piece->getPosition().x);
                note<Rock>(object, course.rocks);
                note<Zeppelin>(object, course.balloons);
                note<Rocket>(object, course.pickups);
                note<Ufo>(object, course.ufos);
            }
        }
    }

    Course course;

private:
    template <typename T>
    static void note(GameObject* object, std::map<int, float>& seen) {
        if (dynamic_cast<T*>(object)) seen.try_emplace(object->getGameObjectUniqueID(), object->getPosition().x);
    }
};

TEST_F(LevelGeneratorTest, TheFirstLevelOpensTheSameWayAndNeverLeavesAGapTooWideToSwing) {
    begin();
    launch();
    survey(5, 1500, 130);

    const std::vector columns(course.columns.begin(), course.columns.end());
    EXPECT_EQ(std::vector(columns.begin(), columns.begin() + 4), (std::vector{-9.5f, 2.5f, 28.0f, 55.0f}));
    EXPECT_GT(columns.back(), 1480);
    // The widest draw this early is 14.2 m, on top of 17.5 m and what a group of arches leaves of its spacing.
    for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_LT(columns[i] - columns[i - 1], 39) << columns[i];

    ASSERT_FALSE(course.rocks.empty());
    // The map is ordered by id and not by place, so this is the rock with the lowest id.
    EXPECT_GT(course.rocks.begin()->second, 240);
    EXPECT_FALSE(course.balloons.empty());
    EXPECT_FALSE(course.pickups.empty());
    EXPECT_TRUE(course.ufos.empty());
}

TEST_F(LevelGeneratorTest, UfosComeOnlyHighUp) {
    begin(LEVEL_2);
    launch();
    survey(20, 240, 85);
    EXPECT_TRUE(course.ufos.empty());
    // Goes on in the same round from where the low flight ended, now at 200 instead of 85.
    survey(240, 900, 200);
    EXPECT_FALSE(course.ufos.empty());
}

TEST_F(LevelGeneratorTest, NothingPilesUpBehindTheCharacter) {
    begin();
    launch();
    const auto peaks = [this](int from) {
        // The two peaks are kept apart and may come from different places along the stretch.
        std::pair<std::size_t, int> most;
        for (int x = from; x < from + 2000; x += 4) {
            moveTo({static_cast<float>(x), 130});
            most.first = std::max(most.first, scene->listFrontToBack().size());
            most.second = std::max(most.second, round->getWorld()->GetBodyCount());
        }
        return most;
    };
    // The first 2000 metres only let the counts settle, so their result is dropped. The second
    // stretch sets the measure, and the third may exceed it by less than a fifth.
    peaks(20);
    const auto [nodes, bodies] = peaks(2020);
    const auto [laterNodes, laterBodies] = peaks(4020);
    EXPECT_LT(laterNodes, nodes * 1.2);
    EXPECT_LT(laterBodies, bodies * 1.2);
}

TEST(RocketOddsTest, UpgradesShiftTheDrawTowardsStrongerRockets) {
    const std::map<int, std::array<int, 6>> drawsPerTypeByLevel{
        {0, {701, 180, 120, 0, 0, 0}},
        {1, {601, 220, 40, 70, 50, 20}},
        {10, {0, 281, 200, 0, 410, 110}},
    };
    for (const auto& [level, expected] : drawsPerTypeByLevel) {
        std::array<int, 6> draws{};
        // Both ends are drawn, so each row adds up to 1001, as in 701 + 180 + 120. The index holds
        // only while the type is one of the six from ROCKET_1 on.
        for (int draw = 0; draw <= 1000; ++draw) ++draws[LevelGenerator::rocketTypeFor(draw, level) - ROCKET_1];
        EXPECT_EQ(draws, expected) << level;
    }
}

}  // namespace
}  // namespace aiora
