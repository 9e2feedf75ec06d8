/*
 * Puts score rows on the stage and asks which texts are visible, covering the number a row shows
 * when its rank is empty and the length at which a name is cut.
 */
#include "screens/social/ScoreListRow.h"
#include "services/scores/ScoreDataModel.h"
#include "support/GameFixture.h"

namespace aiora {
namespace {

using ScoreListRowTest = testing_support::GameFixture;

TEST_F(ScoreListRowTest, ARowWithoutARankShowsItsPlaceInTheList) {
    engine::Scene* scene = stage();
    const engine::Size size{600, 100};
    // Slots count from zero: slot 2 without a rank shows 3, while in slot 3 the rank 77 takes the
    // place of 4.
    scene->addChild(engine::make<ScoreListRow>(ScoreDataModel{"Ariadne", "a", "900", "", "2", {}}, 2, size, false));
    scene->addChild(engine::make<ScoreListRow>(ScoreDataModel{"Theseus", "t", "800", "77", "2", {}}, 3, size, false));
    EXPECT_TRUE(showsText("3"));
    EXPECT_TRUE(showsText("77"));
    EXPECT_FALSE(showsText("4"));
}

// One long name would shrink every name of the list to fit its row.
TEST_F(ScoreListRowTest, ANameTooLongForTheRowIsCutWithAnEllipsis) {
    const std::string twenty = "Kalliope Papadopoulo", long10k(10'000, 'X');
    // Twenty characters stay whole; of twenty-one, nineteen and the ellipsis remain. Characters
    // are counted, not bytes: 18 letters, é, the owl and é make 21.
    const std::pair<std::string, std::string> kCases[] = {
        {twenty, twenty},
        {twenty + "u", "Kalliope Papadopoul\u2026"},
        {long10k, std::string(19, 'X') + "\u2026"},
        {std::string(18, 'a') + "\u00e9\U0001F989\u00e9", std::string(18, 'a') + "\u00e9\u2026"},
    };
    for (int slot = 0; const auto& [name, shown] : kCases) {
        stage()->addChild(engine::make<ScoreListRow>(ScoreDataModel{name, "a", "900", "", "2", {}}, slot++,
                                                     engine::Size{600, 100}, false));
        EXPECT_TRUE(showsText(shown)) << shown;
    }
}

}  // namespace
}  // namespace aiora
