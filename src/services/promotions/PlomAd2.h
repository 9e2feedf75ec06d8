#pragma once

#include <memory>
#include <string>

namespace engine {
struct Image;
}

namespace aiora {

// One of the maker's own promotions. Copies share the picture, which lives as long as any of them.
struct PlomAd2 {
    std::shared_ptr<const engine::Image> picture;  // May be null.
    std::string url;
    int id = 0;
    bool loaded = false;  // Its picture was downloaded in this run.
};

}  // namespace aiora
