#include "app/Settings.h"
#include "engine/scene/Scene.h"
#include "screens/round/ScoreBar.h"
#include "services/scores/ScoreDataListForGame.h"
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

TEST_F(ScoreBarTest, TheCounterShowsTheLiveScoreWithAtLeastThreeDigits) {
    ScoreBar* bar = addBar();
    bar->updateScoreBar(7, false);
    EXPECT_TRUE(showsText("007"));
    bar->updateScoreBar(12345, true);
    EXPECT_TRUE(showsText("12345"));
}

}  // namespace
}  // namespace aiora
