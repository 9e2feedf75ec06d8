/*
 * Turns a structure type and a foot position into placed pieces. createPillar picks a builder, the
 * builder settles a height, and a local Site turns levels into offsets from the foot and borrows
 * each piece from the pool. Larger structures reuse smaller ones: the three-arch stair calls the
 * two-arch builder, which calls the single-arch one, each time with a height three lower. A height
 * counts the bottom, the middle bars and the top slot, so middle bars fill levels 1 to height - 2.
 */
#include "game/targets/PillarCreator.h"

#include <algorithm>

#include "game/PoolManager.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "game/targets/PillarBar.h"
#include "game/targets/PillarObjectPool.h"

namespace aiora {
namespace {

constexpr float kUnit = PillarObjectPool::getSizeFactorForScaleType(PILLAR_SCALE_NORMAL);
// 1.25 times 2.4 gives 3, so the two columns of an arch stand 12 apart.
constexpr float kArchUnit = 1.25f * kUnit;
constexpr float kArchSpan = 4 * kArchUnit;
constexpr float kBridgeSpacing = 20.65f;
// The lowest bars under an arch never move.
constexpr int kFirstLooseArchLevel = 4;

constexpr bool kFixed = true;
constexpr bool kLoose = false;

// The heights of the pieces on a level, from the foot of the structure. Level 0 is the bottom piece.
constexpr float columnY(int level) {
    // Levels are two units apart: with a unit of 2.4, level 1 is at 7.2 and level 2 at 12.
    return kUnit + 2 * kUnit * static_cast<float>(level);
}
constexpr float archColumnY(int level) {
    return columnY(level) + 0.5f * kUnit;
}
constexpr float tallArchY(int level) {
    return columnY(level) + 1.5f * kUnit;
}

// The lower half of a column is fixed, so that something always remains to swing on.
constexpr int firstLooseLevel(int height) {
    // Height 8 gives 3, rounded down, so levels 1 and 2 are fixed and levels 3 to 6 are loose.
    return (height - 1) / 2;
}

// Places the pieces of one structure, measuring from its foot.
class Site {
public:
    Site(GameEngine* engine, b2Vec2 foot, PillarBarScale scale = PILLAR_SCALE_NORMAL)
        : pool_(engine->getPoolManager()->pillars()),
          foot_(foot),
          scale_(scale == PILLAR_SCALE_CHOOSE ? PillarObjectPool::whichScaledItemsAreMostUnused() : scale) {}

    // Lets the pool create a piece when none is free, so the builders can use the answer without a
    // null check.
    PillarBar* put(PillarBarType type, float x, float y, bool fixed) const {
        return pool_.retainObject(type, scale_, foot_ + b2Vec2(x, y), true, fixed);
    }
    void putBottom(float x) const { put(PILLAR_BAR_BOTTOM, x, 0.75f * kUnit, kFixed); }

    // The bottom and the middle bars. Answers the highest bar, if there is any.
    PillarBar* putColumn(float x, int height, int firstLoose, float (*levelY)(int)) const {
        putBottom(x);
        PillarBar* bar = nullptr;
        // Height 8 fills levels 1 to 6. A height of 2 or less places no middle bar, and the answer
        // stays null.
        for (int level = 1; level <= height - 2; ++level) {
            bar = put(PILLAR_BAR_MIDDLE, x, levelY(level), level < firstLoose);
        }
        return bar;
    }

    int freePieces(PillarBarType type) const { return pool_.amountOfSpecificObjectsLeft(type, scale_); }
    // A column needs height - 2 middle bars, so with 5 free a height of 9 is cut to 7. Ask before
    // placing the column, which uses them up.
    int clipHeight(int height) const { return std::min(height, freePieces(PILLAR_BAR_MIDDLE) + 2); }

private:
    PillarObjectPool& pool_;
    b2Vec2 foot_;
    PillarBarScale scale_;
};

// The bar is null when a column was too short for middle bars. createCoins reads only the x of the
// position, so the bar's height does not affect the pattern.
void createCoinsAt(GameEngine* engine, const PillarBar* bar, bool wanted) {
    if (wanted && bar) PillarCreator::createCoins(engine, bar->getPosition());
}

}  // namespace

void PillarCreator::createPillar(GameEngine* engine, b2Vec2 position, bool withCoins, PillarType type) {
    switch (type) {
        case PILLAR_SINGLE_ARCH:
            initSingleArchPillars(engine, position, withCoins, PILLAR_SCALE_CHOOSE, kAnyHeight, false);
            break;
        case PILLAR_STATIC: initStaticPillar(engine, position, withCoins); break;
        case PILLAR_MULTI_ARCH:
            initMultiArchPillars(engine, position, withCoins, PILLAR_SCALE_CHOOSE, kAnyHeight);
            break;
        case PILLAR_MULTI_ARCH_2: initMultiArchPillars2(engine, position, withCoins, kAnyHeight); break;
        case PILLAR_MULTI_ARCH_3: initMultiArchPillars3(engine, position, withCoins); break;
        case PILLAR_BRIDGE: initBridgeTypePillars(engine, position); break;
        default: initNormalPillar(engine, position, withCoins, kAnyHeight); break;
    }
}

void PillarCreator::initNormalPillar(GameEngine* engine, b2Vec2 position, bool withCoins, int height) {
    const Site site(engine, position);
    height = site.clipHeight(height == kAnyHeight ? RandomEngine::randomIntS(8, 12) : height);
    const PillarBar* highest = site.putColumn(0, height, firstLooseLevel(height), columnY);
    site.put(PILLAR_BAR_TOP, -kArchUnit / 128, columnY(height - 1), kLoose);
    createCoinsAt(engine, highest, withCoins);
}

void PillarCreator::initStaticPillar(GameEngine* engine, b2Vec2 position, bool withCoins) {
    const Site site(engine, position);
    // A beginner gets taller pillars, which are easier to reach.
    const bool easy = engine->getCurrentLevel() == LEVEL_1 && engine->getPlayer()->getPosition().x < 400;
    const int height = site.clipHeight((easy ? 10 : 8) + RandomEngine::randomIntS(0, 4));
    // Passing the height as the first loose level fixes every middle bar, since their levels end
    // at height - 2.
    const PillarBar* highest = site.putColumn(0, height, height, columnY);
    site.put(PILLAR_BAR_TOP, -kArchUnit / 64, columnY(height - 1) - 0.1f * kUnit, kFixed);
    createCoinsAt(engine, highest, withCoins);
}

int PillarCreator::initSingleArchPillars(GameEngine* engine, b2Vec2 position, bool withCoins, PillarBarScale scale,
                                         int height, bool startingArch) {
    const Site site(engine, position, scale);
    // An explicit height is used unclipped, so that whatever the caller builds on the arch still
    // fits, and it brings no statue.
    const bool standsAlone = height == kAnyHeight;
    if (standsAlone) height = site.clipHeight(RandomEngine::randomIntS(7, 9));

    site.putBottom(0);
    site.putBottom(kArchSpan);
    // Heights 7 to 9 give 4 and height 11 gives 5. In a starting arch all middle bars are fixed.
    const int firstLoose = startingArch ? height : std::max(kFirstLooseArchLevel, firstLooseLevel(height));
    const PillarBar* coinBar = nullptr;
    for (int level = 1; level <= height - 2; ++level) {
        const PillarBar* left = site.put(PILLAR_BAR_MIDDLE, 0, archColumnY(level), level < firstLoose);
        const PillarBar* right = site.put(PILLAR_BAR_MIDDLE, kArchSpan, archColumnY(level), level < firstLoose);
        if (level == height - 2) coinBar = RandomEngine::randomIntS(0, 1) == 0 ? left : right;
    }

    PillarBar* arch = site.put(PILLAR_BAR_ARCH, kArchSpan / 2, 2 * kUnit * static_cast<float>(height), startingArch);
    // Must follow put, because placing a piece ends this setting.
    if (startingArch) arch->setToCollideWithPlayer();

    // The statue is dropped onto the arch from above.
    if (standsAlone && site.freePieces(PILLAR_BAR_STATUE) > 0) {
        // Somewhere over the span, from 0 to 11.7. At height 7 the statue starts at 45.6, 12 above
        // the arch. Testing for a free one first keeps put from creating it.
        const float x = kArchUnit * static_cast<float>(RandomEngine::randomIntS(0, 39)) / 10;
        site.put(PILLAR_BAR_STATUE, x, kUnit + 3 * kUnit * static_cast<float>(height - 1), kLoose);
    }
    createCoinsAt(engine, coinBar, withCoins);
    return height;
}

void PillarCreator::initBridgeTypePillars(GameEngine* engine, b2Vec2 position) {
    // Drawn once, so that the three arches are equally high. With feet at 0, 20.65 and 41.3,
    // neighbouring arches are 8.65 apart.
    const int height = RandomEngine::randomIntS(7, 11);
    for (const float arch : {0.0f, 1.0f, 2.0f}) {
        initSingleArchPillars(engine, position + b2Vec2(kBridgeSpacing * arch, 0), false, PILLAR_SCALE_CHOOSE, height,
                              false);
    }
}

// A tall column, and an arch from it to a bar that rests on a lower arch.
void PillarCreator::initMultiArchPillars(GameEngine* engine, b2Vec2 position, bool withCoins, PillarBarScale scale,
                                         int height) {
    if (height == kAnyHeight) height = 10;
    initSingleArchPillars(engine, position + b2Vec2(kArchSpan, 0), withCoins, scale, height - 3, false);

    const Site site(engine, position, scale);
    site.putColumn(0, height, std::max(kFirstLooseArchLevel, firstLooseLevel(height)), archColumnY);
    // At height 10 this bar is at 42, level with the tall column's highest middle bar and 8.4
    // above the centre of the lower arch. That distance is the same for other heights only because
    // the lower arch is always three shorter.
    site.put(PILLAR_BAR_MIDDLE, kArchSpan, archColumnY(height - 2), kLoose);
    site.put(PILLAR_BAR_ARCH, 1.9f * kArchUnit, tallArchY(height - 1), kLoose);
}

// The same once more, which makes a stair of three arches.
void PillarCreator::initMultiArchPillars2(GameEngine* engine, b2Vec2 position, bool withCoins, int height) {
    if (height == kAnyHeight) height = RandomEngine::randomIntS(10, 11);
    // Height 11 gives columns of 11, 8 and 5 pieces at 0, 12 and 24, and the lowest arch ends at
    // 36.
    initMultiArchPillars(engine, position + b2Vec2(kArchSpan, 0), withCoins, PILLAR_SCALE_CHOOSE, height - 3);

    const Site site(engine, position);
    site.putColumn(0, height, firstLooseLevel(height), archColumnY);
    site.put(PILLAR_BAR_MIDDLE, kArchSpan, archColumnY(height - 2), kLoose);
    site.put(PILLAR_BAR_ARCH, 1.85f * kArchUnit, tallArchY(height - 1), kLoose);
}

// A low arch between two high ones.
void PillarCreator::initMultiArchPillars3(GameEngine* engine, b2Vec2 position, bool withCoins) {
    const int leftHeight = RandomEngine::randomIntS(7, 8);
    initMultiArchPillars(engine, position, withCoins, PILLAR_SCALE_CHOOSE, leftHeight);

    const Site site(engine, position);
    const int height = leftHeight + 3;
    const float x = 3 * kArchSpan;
    site.putColumn(x, height, firstLooseLevel(height), archColumnY);
    // With a left height of 7 the low arch has height 4. These bars, at levels 5 to 8, stack up
    // from its right end to the highest middle level of the right column, which has height 10.
    for (int level = leftHeight - 2; level <= height - 2; ++level) {
        site.put(PILLAR_BAR_MIDDLE, x - kArchSpan, archColumnY(level), kLoose);
    }
    site.put(PILLAR_BAR_ARCH, x - kArchSpan / 2, tallArchY(height - 1), kLoose);
}

}  // namespace aiora
