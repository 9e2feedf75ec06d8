/*
 * Chooses a coin pattern from the player's position and turns it into coins. createCoins picks a
 * star or two to three nested arcs around the given x, and each pattern ends in addCoin, which
 * borrows a coin from the pool, initialises it and hands it to the round. The kind is drawn once
 * for each arc or star, so the coins within one match. Arcs below and above take turns through a
 * counter that lasts as long as the program.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "game/PoolManager.h"
#include "game/pickups/Coin.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "game/targets/PillarCreator.h"

namespace aiora {
namespace {

struct CoinArc {
    float radius, angle, step;
};

constexpr std::array COIN_ARCS_BELOW{CoinArc{27, 0.8901179f, 5}, CoinArc{22, 1.2137972f, 4.4f},
                                     CoinArc{17, 1.5707964f, 3.7f}, CoinArc{12, 2.5132742f, 3}};
// The angles are negative because these arcs are drawn with a negative radius. The two signs
// together keep the coins running from right to left, as in the arcs below.
constexpr std::array COIN_ARCS_ABOVE{CoinArc{22, -0.8901179f, 5}, CoinArc{21, -1.2137972f, 4.4f},
                                     CoinArc{20, -1.5707964f, 3.7f}, CoinArc{19, -1.7802359f, 3}};
// These are steps, not coins: an arc of 7 steps has 8 coins.
constexpr std::array COIN_ARC_COUNTS{7u, 7u, 8u, 9u};

// Patterns and coins get richer with the distance.
constexpr float kVarietyFrom = 500;
constexpr float kThirdArcFrom = 750;
constexpr float kAbovePillars = 70;

// What a draw from 0 to 100 must reach for each kind after the plain one, before level and distance lower it.
constexpr std::array kCoinThresholds{90.0f, 105.0f, 110.0f, 115.0f};

CoinType drawCoinType(const GameEngine& engine) {
    const float playerX = engine.getPlayer()->getPosition().x;
    const float draw = static_cast<float>(RandomEngine::randomIntS(0, 9999)) / 100;
    if (playerX <= kVarietyFrom) return COIN_PLAIN;

    const Level level = engine.getCurrentLevel();
    const float luck = 5 * (level == LEVEL_KIDS ? 0 : static_cast<float>(level)) + 5 * std::min(playerX / 5000, 1.0f);
    // The number of thresholds reached is the kind, so CoinType must follow their order. With a
    // level value of 3 at a distance of 2500 the luck is 17.5, the thresholds fall to 72.5, 87.5,
    // 92.5 and 97.5, and a draw of 90 gives kind 2.
    return static_cast<CoinType>(std::ranges::count_if(kCoinThresholds, [&](float at) { return draw >= at - luck; }));
}

void addCoin(GameEngine* engine, b2Vec2 position, CoinType type) {
    Coin* coin = engine->getPoolManager()->coins().getObject(engine);
    coin->init(position, type);
    engine->addObject(coin);
}

bool drawThirdArc(const GameEngine& engine) {
    return RandomEngine::randomIntS(0, 99) > 50 && engine.getPlayer()->getPosition().x >= kThirdArcFrom;
}

void createArcsBelow(GameEngine* engine, float x) {
    const int row = RandomEngine::randomIntS(0, 3);
    const auto [radius, angle, step] = COIN_ARCS_BELOW[row];
    const unsigned count = COIN_ARC_COUNTS[row];
    const b2Vec2 centre(x, 1.8f * radius + static_cast<float>(RandomEngine::randomIntS(0, 9)));

    PillarCreator::createCoinsAroundCoordinates(engine, centre, radius, angle, count);
    const bool third = drawThirdArc(*engine);
    PillarCreator::createCoinsAroundCoordinates(engine, centre, radius - step, angle, count - 1);
    if (third) PillarCreator::createCoinsAroundCoordinates(engine, centre, radius + step, angle, count + 1);
}

void createArcsAbove(GameEngine* engine, float x) {
    const int row = RandomEngine::randomIntS(0, 3);
    const auto [radius, angle, step] = COIN_ARCS_ABOVE[row];
    const unsigned count = COIN_ARC_COUNTS[row];
    const b2Vec2 centre(x, 25);

    PillarCreator::createCoinsAroundCoordinates(engine, centre, -radius, angle, count);
    const bool third = drawThirdArc(*engine);
    // In row 0 the arcs peak at 47, 52 and, if there is a third, 42. A larger arc gets one more
    // step, which keeps the gaps between coins alike.
    PillarCreator::createCoinsAroundCoordinates(engine, centre, -(radius + step), angle, count + 1);
    if (third) PillarCreator::createCoinsAroundCoordinates(engine, centre, -(radius - step), angle, count - 1);
}

}  // namespace

void PillarCreator::createCoins(GameEngine* engine, b2Vec2 centre) {
    static unsigned alternation = 0;
    const b2Vec2 player = engine->getPlayer()->getPosition();
    if (player.y > kAbovePillars) {
        const float y = player.y + RandomEngine::randomFloatS(-16, 15);
        createStarShapedCoinsAroundCoordinates(engine, {centre.x, y}, RandomEngine::randomIntS(1, 4));
    } else if (player.x < kVarietyFrom || alternation++ % 2 == 0) {
        createArcsBelow(engine, centre.x);
    } else {
        createArcsAbove(engine, centre.x);
    }
}

void PillarCreator::createCoinsAroundCoordinates(GameEngine* engine, b2Vec2 centre, float radius, float arcAngle,
                                                 unsigned count) {
    // A count of 0 would divide by zero in the loop. It becomes 1, which puts a coin at each end
    // of the arc.
    count = std::max(count, 1u);
    const CoinType type = drawCoinType(*engine);
    for (unsigned i = 0; i <= count; ++i) {
        const float angle = arcAngle * (static_cast<float>(i) / static_cast<float>(count) - 0.5f);
        addCoin(engine, centre - radius * b2Vec2(std::sin(angle), std::cos(angle)), type);
    }
}

void PillarCreator::createStarShapedCoinsAroundCoordinates(GameEngine* engine, b2Vec2 centre, unsigned rings) {
    const std::array arms{b2Vec2(0, 3), b2Vec2(-3, 0), b2Vec2(3, 0), b2Vec2(-2.25f, -2.25f), b2Vec2(2.25f, -2.25f)};
    const CoinType type = drawCoinType(*engine);
    addCoin(engine, centre, type);
    // Each ring adds five coins, one step further out, so 4 rings make 21 coins and 0 rings leave
    // just the centre.
    for (unsigned ring = 1; ring <= rings; ++ring) {
        for (const b2Vec2 arm : arms) addCoin(engine, centre + static_cast<float>(ring) * arm, type);
    }
}

}  // namespace aiora
