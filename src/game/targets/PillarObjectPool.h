#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <memory>
#include <vector>

#include "game/targets/PillarTypes.h"

namespace aiora {

class GameEngine;
class PillarBar;

// The round's store of pillar pieces, made before play so that a structure costs a frame almost nothing.
// It owns every piece; those in a structure are on loan to the round's object list.
class PillarObjectPool {
public:
    // By PillarBarType.
    using Counts = std::array<int, kPillarBarTypeCount>;

    PillarObjectPool(GameEngine* engine, const Counts& counts);
    ~PillarObjectPool();

    // Places the piece of that type that has been free for longest.
    PillarBar* retainObject(PillarBarType type, PillarBarScale scale, b2Vec2 position, bool createIfMissing,
                            bool fixed);
    void releaseObject(PillarBar* piece);
    int amountOfSpecificObjectsLeft(PillarBarType type, PillarBarScale scale) const;

    static constexpr float getSizeFactorForScaleType(PillarBarScale /*scale*/) { return 2.4f; }
    static constexpr PillarBarScale whichScaledItemsAreMostUnused() { return PILLAR_SCALE_NORMAL; }

private:
    PillarBar* createPiece(PillarBarType type);

    GameEngine* engine_;
    std::vector<std::unique_ptr<PillarBar>> pieces_;
    std::vector<PillarBar*> free_;
};

}  // namespace aiora
