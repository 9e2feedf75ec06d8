#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A parent for sprites of one texture. The canvas joins neighbours of one texture into one draw call,
// so keeping them under one node is all that batching takes.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(std::string_view file);
    explicit SpriteBatch(Texture* texture) : texture_(texture) {}

    Texture* getTexture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
