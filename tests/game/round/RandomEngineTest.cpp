/*
 * Checks the bounds of the integer and floating draws by seeding, or wholly replacing, the state
 * of the C library's 48-bit generator behind them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/round/RandomEngine.h"

namespace aiora {
namespace {

TEST(RandomEngineTest, IntegersIncludeBothEndsAndAnEmptyRangeCostsNoDraw) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomEngine::randomIntS(-1, 1));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));

    srand48(7);
    const int first = RandomEngine::randomIntS();
    // Both calls below come between the seeding and the last draw, so either of them taking a
    // number would change that draw.
    srand48(7);
    EXPECT_EQ(RandomEngine::randomIntS(3, 3), 3);
    EXPECT_EQ(RandomEngine::randomIntS(5, 2), 5);
    EXPECT_EQ(RandomEngine::randomIntS(), first);
}

TEST(RandomEngineTest, TheHighestDrawStaysBelowTheUpperEnd) {
    RandomEngine random;
    // A state of all ones, which a multiplier of 1 and an addend of 0 never change.
    unsigned short stuckAtTheTop[]{0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0, 0};
    lcong48(stuckAtTheTop);
    EXPECT_EQ(random.randomInt(), 0x7FFFFFFF);
    EXPECT_LT(random.randomFloat(), 1);
    EXPECT_LT(random.randomFloat(-16, 15), 15);
    EXPECT_EQ(random.randomFloat(2, 2), 2);
    // Seeding also restores the standard multiplier and addend, without which later draws would
    // stay stuck.
    srand48(0);
}

}  // namespace
}  // namespace aiora
