#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "engine/render/backend/Surface.h"

namespace engine {
namespace {

// The codecs count their users without a lock, and pictures also arrive on other threads.
std::mutex codecLock;

std::scoped_lock<std::mutex> useCodecs() {
    // SDL keeps an error text for each thread, and by itself frees only those of the threads that it started.
    static thread_local const struct Cleaner {
        ~Cleaner() { SDL_TLSCleanup(); }
    } cleaner;
    return std::scoped_lock(codecLock);
}

}  // namespace

std::optional<Image> toImage(const Surface& surface) {
    if (!surface) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    const std::size_t rowBytes = std::size_t{4} * rgba->w;
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels[y * rowBytes], static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto header = readHeader(bytes);
    if (!header) return {};
    const auto guard = useCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    const Surface surface(header->format == ImageFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    return toImage(surface);
}

std::optional<std::string> Image::encode(ImageFormat format) const {
    constexpr int kJpegQuality = 90;
    if (pixels.empty()) return {};
    const auto guard = useCodecs();
    const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!rgb) return {};
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * width, SDL_PIXELFORMAT_RGB24,
                      rgb->pixels, rgb->pitch);

    // Room for a picture that does not compress at all.
    std::string bytes(2 * pixels.size() + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    const int failure = format == ImageFormat::Png ? IMG_SavePNG_RW(rgb.get(), stream, 0)
                                                   : IMG_SaveJPG_RW(rgb.get(), stream, 0, kJpegQuality);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (failure) return {};
    return bytes;
}

}  // namespace engine
