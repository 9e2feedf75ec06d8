#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// The textures of the resource folder by file name, so that each picture is decoded once.
class TextureCache {
public:
    static TextureCache& get();

    // Never null: a picture that cannot be loaded is reported once and gives an empty stand-in.
    Texture* load(std::string_view file);
    // Drops the textures that nothing else holds, once the frame is over and its removed nodes are gone.
    void removeUnused() { sweepRequested_ = true; }

    void sweepIfRequested();
    void uploadAll();

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    bool sweepRequested_ = false;
};

}  // namespace engine
