/*
 * Keeps the source of a picture beside its device handle, and uploads when the handle is asked for
 * in another context than that of the last upload.
 */
#include "engine/render/Texture.h"

#include "engine/Engine.h"

namespace engine {
namespace {

int liveTextures = 0;

}  // namespace

Texture* Texture::create(const Image& image) {
    if (image.pixels.empty()) return nullptr;
    return make<Texture>(Size(image.width, image.height), [image] { return image; });
}

Texture::Texture(Size pixelSize, Source source) : pixelSize_(pixelSize), source_(std::move(source)) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    // Without an engine, or in another context, the device has already dropped it.
    if (Engine::current() && handle_ && context_ == Canvas::get().getContext()) {
        // Waiting quads may still name this handle, so they are drawn before it goes.
        Canvas::get().flush();
        Canvas::get().renderer().destroyTexture(handle_);
    }
}

Size Texture::getContentSize() const {
    return pixelSize_ * (1 / Director::get().getContentScaleFactor());
}

unsigned Texture::getHandle() {
    if (source_ && context_ != Canvas::get().getContext()) upload();
    return handle_;
}

void Texture::upload() {
    Canvas& canvas = Canvas::get();
    // A renderer that needs no pixels gets an empty image, which is still a value and so not a
    // failure.
    const std::optional<Image> image = canvas.renderer().needsPixels() ? source_() : Image();
    context_ = canvas.getContext();
    handle_ = image ? canvas.renderer().createTexture(*image) : 0;
    // Without a source, getHandle() does not try again and isMissing() turns true.
    if (!image) source_ = nullptr;
}

int Texture::count() {
    return liveTextures;
}

}  // namespace engine
