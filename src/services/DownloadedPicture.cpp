/*
 * Decodes downloaded bytes into a shared, constant image, and turns away a length of zero or less
 * before it becomes an unsigned size.
 */
#include "services/DownloadedPicture.h"

#include "engine/render/Image.h"

namespace aiora {

std::shared_ptr<const engine::Image> decodeDownloadedPicture(const char* bytes, int length) {
    if (length <= 0) return nullptr;
    std::optional<engine::Image> image = engine::Image::decode({bytes, static_cast<std::size_t>(length)});
    return image ? std::make_shared<const engine::Image>(std::move(*image)) : nullptr;
}

}  // namespace aiora
