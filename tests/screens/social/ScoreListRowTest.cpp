#include "screens/social/ScoreListRow.h"
#include "services/scores/ScoreDataModel.h"
#include "support/GameFixture.h"

namespace aiora {
namespace {

using ScoreListRowTest = testing_support::GameFixture;

TEST_F(ScoreListRowTest, ARowWithoutARankShowsItsPlaceInTheList) {
    engine::Scene* scene = stage();
    const engine::Size size{600, 100};
    scene->addChild(engine::make<ScoreListRow>(ScoreDataModel{"Ariadne", "a", "900", "", "2", {}}, 2, size, false));
    scene->addChild(engine::make<ScoreListRow>(ScoreDataModel{"Theseus", "t", "800", "77", "2", {}}, 3, size, false));
    EXPECT_TRUE(showsText("3"));
    EXPECT_TRUE(showsText("77"));
    EXPECT_FALSE(showsText("4"));
}

}  // namespace
}  // namespace aiora
