#pragma once

#include <memory>
#include <string>

namespace engine {
struct Image;
}

namespace aiora {

// Keeps downloaded pictures in the writable folder, so that they need not be fetched at every start.
// It keeps no state, so any thread may use it.
class FileHelper {
public:
    FileHelper() = delete;

    // Without alpha, as PNG or JPEG by the name; any other name writes nothing.
    static void saveImage(const std::string& fileName, const engine::Image& image);
    // Null when the file is missing or not a PNG.
    static std::unique_ptr<engine::Image> readImage(const std::string& fileName);
};

}  // namespace aiora
