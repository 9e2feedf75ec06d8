/*
 * Fills the shared texture cache with one picture per background kind of a level, and later clears
 * out the unused ones.
 */
#include "game/round/LevelGraphics.h"

#include "engine/render/TextureCache.h"
#include "game/scenery/LevelScenery.h"

namespace aiora {

void preloadLevelGraphics(Level level) {
    if (!hasScenery(level)) return;
    for (int kind = 0; kind < BG_COUNT; ++kind) {
        engine::TextureCache::get().load(levelTexture(level, static_cast<BackgroundEnum>(kind)));
    }
}

void releaseLevelGraphics() {
    engine::TextureCache::get().removeUnused();
}

}  // namespace aiora
