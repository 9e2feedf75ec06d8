/*
 * Lends pieces to structures and takes them back. pieces_ owns them for the pool's lifetime, while
 * free_ lists those that can be lent; retainObject takes the first match from the front and
 * releaseObject appends at the back, so pieces of a type are reused in turn.
 */
#include "game/targets/PillarObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/targets/PillarBar.h"

namespace aiora {

PillarObjectPool::PillarObjectPool(GameEngine* engine, const Counts& counts) : engine_(engine) {
    for (int type = 0; type < kPillarBarTypeCount; ++type) {
        for (int i = 0; i < counts[type]; ++i) free_.push_back(createPiece(static_cast<PillarBarType>(type)));
    }
}

// Defined here because destroying the pieces needs the full PillarBar, which the header only
// declares.
PillarObjectPool::~PillarObjectPool() = default;

PillarBar* PillarObjectPool::createPiece(PillarBarType type) {
    const b2Vec2 size = getSizeFactorForScaleType(PILLAR_SCALE_NORMAL) * b2Vec2(1.5f, 2.5f);
    // Growing pieces_ moves the owning pointers, not the pieces, so pointers already handed out
    // stay valid.
    return pieces_.emplace_back(std::make_unique<PillarBar>(engine_, size, type, PILLAR_SCALE_NORMAL)).get();
}

PillarBar* PillarObjectPool::retainObject(PillarBarType type, PillarBarScale scale, b2Vec2 position,
                                          bool createIfMissing, bool fixed) {
    if (scale != PILLAR_SCALE_NORMAL) engine::log::debug("SHOULD NOT REACH HERE!!!");

    PillarBar* piece = nullptr;
    if (const auto found = std::ranges::find(free_, type, &PillarBar::getType); found != free_.end()) {
        piece = *found;
        free_.erase(found);
    } else if (createIfMissing) {
        engine::log::debug("CREATE NEW !!!!!!!!!!!!!! Typee: {}", static_cast<int>(type));
        piece = createPiece(type);
    }
    if (piece) piece->initObject(position, fixed);
    return piece;
}

void PillarObjectPool::releaseObject(PillarBar* piece) {
    if (piece->getScale() != PILLAR_SCALE_NORMAL) {
        engine::log::debug("PillarObjectPool::releaseObject default????");
        return;
    }
    // Release a piece once per loan: listed twice, it could be lent to two structures.
    free_.push_back(piece);
}

int PillarObjectPool::amountOfSpecificObjectsLeft(PillarBarType type, PillarBarScale /*scale*/) const {
    return static_cast<int>(std::ranges::count(free_, type, &PillarBar::getType));
}

}  // namespace aiora
