#pragma once

#include <memory>
#include <string>

namespace engine {
class Image;
}

namespace aiora {

// A player's profile picture.
struct PictureData {
    std::string socialId;
    std::shared_ptr<const engine::Image> picture;
};

}  // namespace aiora
