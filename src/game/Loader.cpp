/*
 * Builds the ufo's animation, whose five frames of 0.05 seconds make a quarter-second cycle, and
 * puts effect pictures into the texture cache ahead of use.
 */
#include "game/Loader.h"

#include <fmt/core.h>

#include "engine/render/TextureCache.h"

namespace aiora {

using namespace engine;

Loader::Loader() {
    for (int frame = 1; frame <= 5; ++frame) {
        ufoAnimation_.frames.push_back(SpriteFrame::ofFile(fmt::format("ufoframe{}.png", frame)));
    }
    ufoAnimation_.secondsPerFrame = 0.05f;

    for (const char* file : {"cartoonfire2.png", "coin_sparkle.png", "sparkle.png", "dust.png", "ufoframe1.png"}) {
        TextureCache::get().load(file);
    }
}

}  // namespace aiora
