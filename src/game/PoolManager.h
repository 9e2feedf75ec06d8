#pragma once

#include <array>
#include <memory>

#include "game/ObjectPool.h"
#include "game/scenery/LevelScenery.h"

namespace aiora {

class Background;
class Coin;
class CoinEffect;
class ParticleEffect;
class PillarObjectPool;
class Rock;
class Rocket;
class Rope;
class Ufo;
class Zeppelin;

// The pools of one round, and through them the owner of every pooled object. Some of those keep a body while they
// wait, so it is made after the world, the camera and the random source, and destroyed after its borrowers (the player,
// the background engines) but before the world.
class PoolManager {
public:
    explicit PoolManager(GameEngine* engine);
    ~PoolManager();

    ObjectPool<Coin>& coins() { return coins_; }
    ObjectPool<CoinEffect>& coinEffects() { return coinEffects_; }
    ObjectPool<Rock>& rocks() { return rocks_; }
    ObjectPool<Zeppelin>& zeppelins() { return zeppelins_; }
    ObjectPool<ParticleEffect>& particleEffects() { return particleEffects_; }
    ObjectPool<Ufo>& ufos() { return ufos_; }
    ObjectPool<Rocket>& rockets() { return rockets_; }
    ObjectPool<Rope>& ropes() { return ropes_; }

    // Stocked by the round, before it builds the player.
    void setPillarPool(std::unique_ptr<PillarObjectPool> pillars);
    PillarObjectPool& pillars() { return *pillars_; }

    Background* getBG(GameEngine* engine, BackgroundEnum kind);
    // Calls the tile's release().
    void releaseBG(Background* tile);

private:
    void initBGPool(BackgroundEnum kind, int count);

    ObjectPool<Coin> coins_;
    ObjectPool<CoinEffect> coinEffects_;
    ObjectPool<Rock> rocks_;
    ObjectPool<Zeppelin> zeppelins_;
    ObjectPool<ParticleEffect> particleEffects_;
    ObjectPool<Ufo> ufos_;
    ObjectPool<Rocket> rockets_;
    ObjectPool<Rope> ropes_;
    std::array<ObjectPool<Background>, BG_COUNT> backgrounds_;
    std::unique_ptr<PillarObjectPool> pillars_;
};

}  // namespace aiora
