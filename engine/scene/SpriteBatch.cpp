#include "engine/scene/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(std::string_view file) {
    return make<SpriteBatch>(TextureCache::get().load(file));
}

}  // namespace engine
