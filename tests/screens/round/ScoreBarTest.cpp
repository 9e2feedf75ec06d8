#include "app/Settings.h"
#include "engine/scene/Scene.h"
#include "screens/round/ScoreBar.h"
#include "services/scores/ScoreDataListForGame.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "support/GameFixture.h"

namespace aiora {
namespace {

class ScoreBarTest : public testing_support::GameFixture {
protected:
    // The friends' list is gone before the bar is used, as it is on a level card.
    ScoreBar* addBar(const ScoreBar::Options& options = {}) {
        engine::Scene* scene = stage();
        const auto friends = ScoreDataListForGame::createScoreDataListOfFriends(LEVEL_1);
        return scene->addChild(ScoreBar::create(*friends, 0, LEVEL_1, 400, 100, options));
    }

    static engine::Node* marker(const ScoreBar* bar, int z) {
        for (const engine::Ref<engine::Node>& child : bar->getChildren()) {
            if (child->getZOrder() == z) return child.get();
        }
        ADD_FAILURE() << "no marker at z " << z;
        return nullptr;
    }

    // The marker's place along the bar, 0 at the fill's start and 1 at its end.
    static float markerAt(const ScoreBar* bar, int z) {
        const engine::Node* found = marker(bar, z);
        return found ? (found->getPositionX() / bar->getContentSize().width - 0.0075f) / 0.985f : -1;
    }

    // Where the marker's picture ends on the right, in the bar's own units.
    static float rightEdge(const engine::Node* node) { return node->getPositionX() + node->getContentSize().width / 2; }
};

TEST_F(ScoreBarTest, GrowsByHalfOnceEachTimeTheScorePassesItsEnd) {
    ScoreBar* bar = addBar();
    for (int pass = 0; pass < 2; ++pass) {
        const int end = bar->getMaximum();
        bar->updateScoreBar(end, false);
        EXPECT_EQ(bar->getMaximum(), end);

        bar->updateScoreBar(end + 1, false);
        const int grown = bar->getMaximum();
        EXPECT_EQ(grown, (end + 1) * 3 / 2);

        const engine::Ref<engine::Node> background = bar->getChildren().front();
        bar->updateScoreBar(end + 2, false);
        EXPECT_EQ(background->getParent(), bar) << "built again without need";

        bar->updateScoreBar(end + 3, true);
        EXPECT_EQ(bar->getMaximum(), grown);
    }
}

TEST_F(ScoreBarTest, AStillBarKeepsItsLength) {
    ScoreBar* bar = addBar({.grow = false});
    const int end = bar->getMaximum();
    bar->updateScoreBar(2 * end, true);
    EXPECT_EQ(bar->getMaximum(), end);
}

// A level card's bar: a best far past its end fills it and no more, and the next level's picture stands on its score
// though it overhangs the card.
TEST_F(ScoreBarTest, ACardsBarEndsItsFillAndMarkerAtItsEndAndKeepsThePicturesOnTheirScores) {
    ScoreBar* bar = addBar({.showHeart = false, .maximumRatio = 1.05f, .grow = false, .showCounter = false});
    bar->updateScoreBar(5000000, false);

    const engine::Node* fill = marker(bar, 2);
    EXPECT_NEAR(fill->getPositionX() + fill->getContentSize().width * fill->getScaleX(), 0.9925f * 400, 0.01f);
    EXPECT_NEAR(markerAt(bar, 100), 1, 1e-4);
    EXPECT_NEAR(markerAt(bar, 99), 1 / 1.05f, 1e-4);
}

TEST_F(ScoreBarTest, TheCounterShowsTheLiveScoreWithAtLeastThreeDigits) {
    ScoreBar* bar = addBar();
    bar->updateScoreBar(7, false);
    EXPECT_TRUE(showsText("007"));
    bar->updateScoreBar(12345, true);
    EXPECT_TRUE(showsText("12345"));
}

// Without a heart and on level 1 the bar ends at 1.1 x the second level's 10000 points. The bar ends at the screen's
// edge in a round, so a marker at its end stands whole inside it.
TEST_F(ScoreBarTest, FriendsBeyondTheEndWaitThereAndOutliveTheirList) {
    fbServerReplyReceived(FB_QUERY_FRIENDS, "A_1_5500_1_5500;B_2_99999_1_99999");
    ScoreBar* bar = addBar({.showHeart = false});
    ASSERT_EQ(bar->getMaximum(), 11000);

    for (const bool rebuild : {false, true}) {
        bar->updateScoreBar(0, rebuild);
        EXPECT_FLOAT_EQ(rightEdge(marker(bar, 10)), 400) << rebuild;
        EXPECT_NEAR(markerAt(bar, 11), 0.5f, 1e-4) << rebuild;
    }
}

// The heart may stand a little past the end, and the player's marker and counter reach it; the level's picture is
// larger than the markers that pass it.
TEST_F(ScoreBarTest, TheEndOfTheBarKeepsTheMarkersAndTheCounterWholeAndApart) {
    ScoreBar* bar = addBar();
    const engine::Node* own = marker(bar, 100);
    const engine::Node* level = marker(bar, 99);
    const engine::Node* counter = own->getChildren().back().get();
    const auto counterTop = [&] {
        return own->getPositionY() + counter->getPositionY() + counter->getContentSize().height * counter->getScaleY();
    };
    const float levelTop = level->getPositionY() + level->getContentSize().height / 2;

    bar->updateScoreBar(2000, false);
    EXPECT_LT(own->getPositionY() + counter->getPositionY(), levelTop);
    bar->updateScoreBar(10050, false);
    EXPECT_GE(own->getPositionY() + counter->getPositionY(), levelTop);
    EXPECT_GT(counterTop(), levelTop);

    bar->updateScoreBar(bar->getMaximum(), false);
    EXPECT_LE(rightEdge(own), 400);
    EXPECT_LE(
        own->getPositionX() + counter->getPositionX() + counter->getContentSize().width * counter->getScaleX() / 2,
        400.01f);
    EXPECT_LE(rightEdge(marker(bar, 98)), 400);
}

}  // namespace
}  // namespace aiora
