#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <optional>

#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

namespace aiora {

class GameEngine;

// The lightning of the third level: a forked bolt among the far mountains, a double flash, and the pillars as dark
// shapes against it. The bolt is drawn anew in each frame from one seed, so it holds its shape and only shivers.
class ThunderStorm {
public:
    explicit ThunderStorm(GameEngine* engine);

    // The weather's clock, in seconds and in frames.
    void update(float time, int frame);
    void doThunderEffect(int frame);

private:
    static constexpr int kSegmentCount = 40;

    void strikeIfDue(float time, int frame);
    void showStrike(float progress);
    void endStrike();
    // Draws the main bolt (`first` is 0) or a branch, with `count` sprites from `first` on.
    void iterateThunder(float progress, int first, int count, engine::Vec2 from, engine::Vec2 to);
    void placeSegment(int first, int index, engine::Vec2 from, engine::Vec2 to);
    float segmentLength() const;
    void hideBolt();
    void shadeBlocks(float darkness);

    GameEngine* engine_;
    std::array<engine::Sprite*, kSegmentCount> thunderBolts_{};
    std::array<engine::Sprite*, kSegmentCount> thunderBackdrops_{};
    engine::Sprite* thunderFlash_;

    // The last two-second window that struck.
    int thunderWindow_ = -1;
    // Of the bolt on show.
    std::optional<int> thunderSeed_;
    float thunderStart_ = 0;
    // Where it meets the ground, in the frame of the back mountains.
    b2Vec2 thunderBase_{0, 0};
};

}  // namespace aiora
