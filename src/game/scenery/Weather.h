#pragma once

#include <optional>

#include "game/scenery/Precipitation.h"
#include "game/scenery/Seagulls.h"
#include "game/scenery/ThunderStorm.h"

namespace aiora {

// What moves in a level's sky: gulls on the first, rain and lightning on the third, dust on the fifth.
// It keeps the clock that they all follow, which stands still whenever the world does.
class Weather {
public:
    explicit Weather(GameEngine* engine);

    void update(float dt);
    int getFrames() const { return weatherFrames_; }

private:
    std::optional<Seagulls> gulls_;
    std::optional<Precipitation> precipitation_;
    std::optional<ThunderStorm> storm_;
    float weatherTime_ = 0;
    int weatherFrames_ = 0;
};

}  // namespace aiora
