#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace aiora {

class BackgroundEngine;
class GameEngine;

// Animated scenery on a background tile, which owns it (by unique_ptr). It keeps no animation state: each frame is
// computed from the round's effect time and the effect's seed, so a tile can wait in its pool for any length of time.
class Effect {
public:
    virtual ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    virtual void addToBackground(BackgroundEngine* owner);
    void removeFromBackground(BackgroundEngine* owner);
    void addToSprite(engine::Sprite* sprite);
    void setVisibleToSpriteEtc(bool visible);
    // Follows the tile, whose centre is at that point of the screen, and poses the sprites for this frame.
    void setBaseLocation(engine::Vec2 centre);

protected:
    Effect(GameEngine* engine, engine::Sprite* tile, int z);

    // The shared generator has just been given the effect's seed.
    virtual void animate(float time) = 0;
    // A point given in fractions of the tile from its lower left corner.
    engine::Vec2 inTile(float x, float y) const { return {x * tileSize_.width, y * tileSize_.height}; }
    engine::Sprite* addSprite(const char* picture, int z = 0);
    // The time in ticks, which wrap like the seeds made from them.
    static unsigned ticksAt(float time, float perSecond);

    GameEngine* engine_;
    engine::Ref<engine::Node> node_;
    engine::Size tileSize_;
    int seed_;
    int z_;
};

}  // namespace aiora
