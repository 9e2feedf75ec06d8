#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// A picture on the graphics device, filtered and mipmapped.
// It remembers where its pixels came from, so that it can be uploaded again when the drawing context is lost.
class Texture : public RefCounted {
public:
    using Source = std::function<std::optional<Image>()>;

    // A texture of a copy of the image; null for an empty image.
    static Texture* create(const Image& image);
    Texture(Size pixelSize, Source source);
    ~Texture() override;

    Size getPixelSize() const { return pixelSize_; }
    // In points, at the director's present content scale factor.
    Size getContentSize() const;
    // True for the stand-in that the cache answers for a picture it cannot load.
    bool isMissing() const { return !source_; }
    // Lets a rectangle reach beyond the texture, which then tiles.
    void setRepeating(bool repeating) { repeating_ = repeating; }
    bool isRepeating() const { return repeating_; }

    // The renderer's name for it, uploading it first if need be; 0 when there is nothing to draw.
    unsigned getHandle();

    // How many textures exist.
    static int count();

private:
    void upload();

    Size pixelSize_;
    Source source_;
    unsigned handle_ = 0;
    int context_ = 0;
    bool repeating_ = false;
};

}  // namespace engine
