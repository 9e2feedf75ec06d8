/*
 * Starts the row of bushes with one pooled tile; the inherited update keeps it going.
 */
#include "game/scenery/ForegroundEngine.h"

#include "game/PoolManager.h"
#include "game/round/GameEngine.h"
#include "game/scenery/Background.h"

namespace aiora {
namespace {

// Over every part of the character.
constexpr int kBushZ = 11;
const b2Vec2 kBushSize{32, 5.16f};
const b2Vec2 kBushBase{0, 0.5f};
// Fixed for all levels: the row does not read its ratio or height from the level's tables.
constexpr engine::Vec2 kBushParallaxRatio{1.2f, 1};

}  // namespace

void ForegroundEngine::initForegrounds() {
    Background* tile = engine_->getPoolManager()->getBG(engine_, BG_FRONT_BUSH);
    addBackground(tile->init(kBushZ, kBushSize, kBushBase, kBushParallaxRatio, true));
}

}  // namespace aiora
