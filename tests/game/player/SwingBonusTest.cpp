/*
 * Checks the coins that swinging earns for air time and for flips, at three levels with different
 * multipliers. Each test drives the round's bonus engine by hand: one passes time without turning
 * the body, the other turns it without passing time, so the two bonuses never mix.
 */
#include "game/player/SwingBonusEngine.h"
#include "support/FlightFixture.h"

namespace {

using namespace aiora;

struct LevelRate {
    Level level;
    int multiplier;
};

void PrintTo(const LevelRate& rate, std::ostream* out) {
    *out << "level" << rate.level;
}

class SwingBonus : public testing_support::FlightFixture, public testing::WithParamInterface<LevelRate> {
protected:
    void SetUp() override {
        begin(GetParam().level);
        bonuses = round->getSwingEngine();
        bonuses->playerStartsFlying();
    }

    // In units of the level's multiplier, before the doubling that every player owns.
    float paid() const { return static_cast<float>(round->getCollectedCoins()) / 2.0f / GetParam().multiplier; }

    void fly(float seconds) {
        // 2.9 s makes 58 updates of 0.05 s, and 0.2 s more makes 4, which carries the flight past
        // 3 s.
        for (int step = 0; step < static_cast<int>(seconds * 20); ++step) bonuses->update(0.05f);
    }

    SwingBonusEngine* bonuses = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Levels, SwingBonus,
                         testing::Values(LevelRate{LEVEL_2, 1}, LevelRate{LEVEL_3, 2}, LevelRate{LEVEL_5, 3}));

TEST_P(SwingBonus, AirTimePaysFromTheThirdSecondUpToACap) {
    fly(2.9f);
    EXPECT_EQ(paid(), 0);
    fly(0.2f);
    EXPECT_EQ(paid(), 1);
    fly(1.2f);
    EXPECT_EQ(paid(), 3);
    fly(700);
    // At multiplier 3 the division gives 333, so the cap there is 999 coins before the doubling.
    EXPECT_EQ(paid(), 1000 / GetParam().multiplier);
}

TEST_P(SwingBonus, FlipsPayMoreAndMoreUntilTheRopeHolds) {
    const float takeoff = hero->getBody()->GetAngle();
    const auto turnTo = [&](float radians) {
        hero->getBody()->SetTransform(hero->getPosition(), takeoff - radians);
        bonuses->update(0);
    };
    // The payments are 1, 3, 5, 5 and 10. A full turn is 6.28 rad, yet 6.9 still pays nothing.
    for (const auto& [radians, total] :
         {std::pair{6.9f, 0}, {7.1f, 1}, {13.1f, 4}, {19.1f, 9}, {26.1f, 14}, {32.1f, 24}}) {
        turnTo(radians);
        EXPECT_EQ(paid(), total) << radians;
    }
    bonuses->playerStartsHanging();
    turnTo(50);
    EXPECT_EQ(bonuses->getTotalFlipAmount(), 5);
}

}  // namespace
