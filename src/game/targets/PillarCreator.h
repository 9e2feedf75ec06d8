#pragma once

#include <box2d/b2_math.h>

#include "game/targets/PillarTypes.h"

namespace aiora {

class GameEngine;

// Stacks pooled pieces into columns, arches and bridges, and lays coins along the paths that a swing takes past them.
// The position is the foot of a structure's left column, and heights count pieces.
class PillarCreator {
public:
    // Leaves the height to the builder.
    static constexpr int kAnyHeight = -1;

    static void createPillar(GameEngine* engine, b2Vec2 position, bool withCoins, PillarType type);

    static void initNormalPillar(GameEngine* engine, b2Vec2 position, bool withCoins, int height);
    static void initStaticPillar(GameEngine* engine, b2Vec2 position, bool withCoins);
    // Answers the height that it used.
    static int initSingleArchPillars(GameEngine* engine, b2Vec2 position, bool withCoins, PillarBarScale scale,
                                     int height, bool startingArch);
    static void initMultiArchPillars(GameEngine* engine, b2Vec2 position, bool withCoins, PillarBarScale scale,
                                     int height);
    static void initMultiArchPillars2(GameEngine* engine, b2Vec2 position, bool withCoins, int height);
    static void initMultiArchPillars3(GameEngine* engine, b2Vec2 position, bool withCoins);
    static void initBridgeTypePillars(GameEngine* engine, b2Vec2 position);

    static void createCoins(GameEngine* engine, b2Vec2 centre);
    // A positive radius hangs the arc below the centre, a negative one raises it above.
    static void createCoinsAroundCoordinates(GameEngine* engine, b2Vec2 centre, float radius, float arcAngle,
                                             unsigned count);
    static void createStarShapedCoinsAroundCoordinates(GameEngine* engine, b2Vec2 centre, unsigned rings);
};

}  // namespace aiora
