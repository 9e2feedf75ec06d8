#pragma once

#include <memory>

namespace engine {
struct Image;
}

namespace aiora {

// Null when the bytes are no picture. Nobody changes it afterwards, so threads may share it.
std::shared_ptr<const engine::Image> decodeDownloadedPicture(const char* bytes, int length);

}  // namespace aiora
