/*
 * Shares textures by file name and makes each at its first request. The header alone gives the
 * size; the texture's source reads the file again and decodes it at upload, so the cache keeps no
 * decoded copy.
 */
#include "engine/render/TextureCache.h"

#include "engine/storage/Files.h"

namespace engine {
namespace {

// Not empty, because layouts divide by a picture's size.
constexpr Size kStandInSize{32, 32};

Texture* readTexture(std::string_view file) {
    const auto header = Image::readHeader(readResource(file).value_or(""));
    if (!header) return make<Texture>(kStandInSize, nullptr);
    return make<Texture>(Size(header->width, header->height), [file = std::string(file)]() -> std::optional<Image> {
        const auto bytes = readResource(file);
        return bytes ? Image::decode(*bytes) : std::nullopt;
    });
}

}  // namespace

Texture* TextureCache::load(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
    Texture* texture = readTexture(file);
    // This uploads at once, so a picture that cannot be decoded shows up here. It is cached all
    // the same, which keeps it from being reported at every request.
    if (!texture->getHandle()) reportMissing(file);
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::sweepIfRequested() {
    if (!std::exchange(sweepRequested_, false)) return;
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::uploadAll() {
    for (const auto& [file, texture] : textures_) texture->getHandle();
}

}  // namespace engine
