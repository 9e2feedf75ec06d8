#pragma once

#include <memory>
#include <string>

namespace engine {
struct Image;
}

namespace aiora {

// A player's profile picture.
struct PictureData {
    std::string socialId;
    std::shared_ptr<const engine::Image> picture;
};

}  // namespace aiora
