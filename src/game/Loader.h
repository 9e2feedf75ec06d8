#pragma once

#include <memory>

namespace engine {
struct Animation;
}

namespace aiora {

// Loads, once for the process, the pictures that would otherwise be read in the middle of a flight.
// It keeps the animation that every ufo plays.
class Loader {
public:
    Loader();
    ~Loader();

    const std::shared_ptr<engine::Animation>& getUfoAnimation() const { return ufoAnimation_; }

private:
    std::shared_ptr<engine::Animation> ufoAnimation_;
};

}  // namespace aiora
