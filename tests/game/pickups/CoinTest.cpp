/*
 * Places coins by hand and checks what they pay, how the magnet moves them and where the pattern
 * builders put them. The coins of the first tests come from the round's pool through add(), and
 * frames must run before a touched coin is booked.
 */
#include "engine/text/BitmapLabel.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinEffect.h"
#include "game/targets/PillarCreator.h"
#include "support/FlightFixture.h"

namespace {

using namespace aiora;

class Coins : public testing_support::FlightFixture {
protected:
    bool showsLabel(const std::string& text) const {
        // Looks at the scene's direct children and compares the whole text, so +1 is not found in
        // +10.
        return std::ranges::any_of(round->getGameScene()->getChildren(), [&](const auto& node) {
            const auto* label = dynamic_cast<engine::BitmapLabel*>(node.get());
            return label && label->getString() == text;
        });
    }
};

TEST_F(Coins, ACoinIsBookedOnceAndLeavesABurstAndItsValue) {
    begin();
    for (const auto& [type, value] :
         {std::pair{COIN_PLAIN, 1}, {COIN_PALM, 2}, {COIN_COLUMN, 3}, {COIN_TEMPLE, 5}, {COIN_GRAND, 10}}) {
        const int before = round->getCollectedCoins();
        const std::string label = "+" + std::to_string(value);
        add(pools->coins(), hero->getPosition(), type);
        frames(3);
        EXPECT_EQ(round->getCollectedCoins() - before, 2 * value) << "coins count double";
        EXPECT_EQ(objectsOf<CoinEffect>().size(), 1u);
        // A coin worth 1 shows no label. The others show their single value: +5 appears while 10
        // coins are booked.
        EXPECT_EQ(showsLabel(label), value > 1);

        // Burst and label must be gone before the next type is tried, or they would be counted
        // again there.
        frames(100);
        EXPECT_TRUE(objectsOf<CoinEffect>().empty());
        EXPECT_FALSE(showsLabel(label));
    }
}

TEST_F(Coins, OnlyAMagnetMovesACoin) {
    begin();
    // About 11.2 away from the hero, too far for him to touch the coin where he waits.
    const b2Vec2 place = hero->getPosition() + b2Vec2(10, 5);
    const Coin* coin = add(pools->coins(), place, COIN_PLAIN);
    frames(60);
    EXPECT_EQ(coin->getPosition(), place);

    round->activateMagnet(false);
    frames(60);
    EXPECT_EQ(round->getCollectedCoins(), 2);
}

TEST_F(Coins, TheMagnetIsSafeAtNoDistance) {
    begin();
    round->activateMagnet(false);
    // At no distance the direction to the hero has no length, and dividing by it would make the
    // velocity NaN. update() is called directly, before a world step can collect the coin.
    Coin* coin = add(pools->coins(), hero->getPosition(), COIN_PLAIN);
    coin->update(kStep);
    EXPECT_TRUE(coin->getVelocity().IsValid());
}

TEST_F(Coins, PatternsLieAroundTheirCentre) {
    begin();
    const auto coinsAround = [&](b2Vec2 centre) {
        auto coins = objectsOf<Coin>();
        // 30 takes in a whole pattern of radius 20 but not its neighbours, whose centres lie 100
        // apart.
        std::erase_if(coins, [&](const Coin* coin) { return b2Distance(coin->getPosition(), centre) > 30; });
        return coins;
    };

    // The arc of 1.5 radians hangs below the centre, so its ends are at 50 - 20 * cos(0.75), about
    // 35.4. A count of 7 gives eight coins, and 0 still gives two.
    PillarCreator::createCoinsAroundCoordinates(round, {200, 50}, 20, 1.5f, 7);
    EXPECT_EQ(coinsAround({200, 50}).size(), 8u);
    for (const Coin* coin : coinsAround({200, 50})) {
        EXPECT_NEAR(b2Distance(coin->getPosition(), {200, 50}), 20, 0.001f);
        EXPECT_LT(coin->getPosition().y, 36);
    }

    PillarCreator::createCoinsAroundCoordinates(round, {300, 50}, -20, 1.5f, 0);
    // A negative radius turns the arc upwards, to about y 70. Had it stayed below, near y 30, it
    // would be 50 from this point and not be found.
    EXPECT_EQ(coinsAround({300, 80}).size(), 2u);
    PillarCreator::createStarShapedCoinsAroundCoordinates(round, {400, 50}, 3);
    EXPECT_EQ(coinsAround({400, 50}).size(), 16u);
}

}  // namespace
