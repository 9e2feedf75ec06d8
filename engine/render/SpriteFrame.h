#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture, in points from its top left.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;

    // The whole of a picture.
    static SpriteFrame ofFile(std::string_view file);
};

struct Animation {
    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0;
};

// Frames by name, from files that cut a sheet up:
// <frames image="sheet.png"><frame name="a.png" x="0" y="0" width="64" height="64"/></frames>
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();

    void addFramesFromFile(std::string_view file);
    void removeFramesFromFile(std::string_view file);
    // A name that no loaded file has is taken for the file name of a whole picture.
    SpriteFrame getFrame(std::string_view name) const;

private:
    using Frames = std::map<std::string, SpriteFrame, std::less<>>;

    std::map<std::string, Frames, std::less<>> files_;
};

}  // namespace engine
