/*
 * Stocks the round's pools up front and routes each background tile to the pool of its kind. The
 * counts are only a start, since a pool that runs dry makes one more object on demand. Objects
 * stocked without a round receive it when they are lent out.
 */
#include "game/PoolManager.h"

#include "game/pickups/Coin.h"
#include "game/pickups/CoinEffect.h"
#include "game/pickups/Rocket.h"
#include "game/player/Rope.h"
#include "game/scenery/Background.h"
#include "game/scenery/ParticleEffect.h"
#include "game/targets/PillarObjectPool.h"
#include "game/targets/Rock.h"
#include "game/targets/Ufo.h"
#include "game/targets/Zeppelin.h"

namespace aiora {

PoolManager::PoolManager(GameEngine* engine)
    : coins_(50), coinEffects_(5), rocks_(10), particleEffects_(2), ufos_(10), rockets_(5), ropes_(20) {
    // A balloon makes its body at once, so it needs the round.
    zeppelins_.stock(3, engine);
    for (int kind = 0; kind < BG_COUNT; ++kind) initBGPool(static_cast<BackgroundEnum>(kind), 2);
}

PoolManager::~PoolManager() = default;

void PoolManager::initBGPool(BackgroundEnum kind, int count) {
    backgrounds_[kind].stock(count, nullptr, kind);
}

// A second call would destroy the earlier pool, and pillars() dereferences the pointer unchecked,
// so this comes before any use of it.
void PoolManager::setPillarPool(std::unique_ptr<PillarObjectPool> pillars) {
    pillars_ = std::move(pillars);
}

// The kind goes along for the case that the pool is empty and has to construct a tile.
Background* PoolManager::getBG(GameEngine* engine, BackgroundEnum kind) {
    return backgrounds_[kind].getObject(engine, kind);
}

// The tile's own kind picks the pool, so it must still be the kind that it was lent out as.
void PoolManager::releaseBG(Background* tile) {
    backgrounds_[tile->getKind()].releaseObject(tile);
}

}  // namespace aiora
