/*
 * Flies a fixed flock across the sky, each gull computed from the time and its own seed. The
 * constructor loads the frames and makes sprites that are larger and less hazy the nearer they
 * are. update finds the gull's tick in its cycle of flight, and from it both the height and,
 * through pose, the frame and tilt, so that the wings beat while the gull climbs and rest while it
 * sinks.
 */
#include "game/scenery/Seagulls.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/Sprite.h"
#include "game/round/GameEngine.h"
#include "game/scenery/ScenerySeed.h"
#include "game/scenery/SkyField.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

namespace {

constexpr int kGullCount = 10;
constexpr int kFrameCount = 29;
constexpr int kFarZ = -52;
constexpr int kNearZ = -11;
constexpr float kCruisingMetres = 65;

// A cycle of flight, in ticks: flapping, a moment to spread the wings, and the glide.
constexpr int kCycle = 4096;
constexpr int kQuarterCycle = kCycle / 4;
constexpr int kFlappingEnds = 1958;
constexpr int kGlideBegins = kCycle / 2;
constexpr int kGlideFrame = 23;

}  // namespace

Seagulls::Seagulls(GameEngine* engine) : engine_(engine) {
    SpriteFrameCache& cache = SpriteFrameCache::get();
    cache.addFramesFromFile(kFrameFile);
    // File names count from 1 and the vector from 0: kGlideFrame, 23, is lokkiframe24.png.
    for (int i = 1; i <= kFrameCount; ++i) gullFrames_.push_back(cache.getFrame(fmt::format("lokkiframe{}.png", i)));

    PU::setRandomSeed(seedForCount(0));
    for (int i = 0; i < kGullCount; ++i) {
        const float nearness = static_cast<float>(i) / kGullCount;
        // The farthest gull gets a haze of 64 and the colour 191, 191, 223, a pale blue.
        const int haze = static_cast<int>(64 * (1 - nearness));
        Sprite* sprite = Sprite::create(gullFrames_[kGlideFrame]);
        sprite->setScale((50 * nearness + 25) * engine->getCamera()->getScale() / 2500);
        sprite->setColor({255 - haze, 255 - haze, 255 - haze / 2});
        engine->addChildNode(sprite, nearness < 0.5f ? kFarZ : kNearZ);
        gulls_.push_back({sprite, PU::getRandom(), nearness});
    }
}

void Seagulls::update(float time) {
    const SkyField field(*engine_->getCamera());
    for (const Gull& gull : gulls_) {
        PU::setRandomSeed(gull.seed);
        const float ownTime = time + 3 * PU::getRandomF();
        // With a draw of 0 a cycle lasts 10 seconds, with a draw near 1 about 8.9, so the gulls
        // drift out of step.
        const int tick = static_cast<int>(std::fmod(ownTime * (512 * PU::getRandomF() + kCycle) / 10, kCycle));

        // Runs from -1 at tick 0 up to 1 at 2048, and back down during the glide.
        const float sway = std::sin(static_cast<float>(tick - kQuarterCycle) * 2 * kPi / kCycle);
        const float y = PU::getRandomF() * field.size.height + field.origin.y * (gull.nearness / 3 + 0.7f) +
                        (kCruisingMetres + sway * (gull.nearness + 1)) * field.metre;
        gull.sprite->setVisible(y <= 1.2f * field.screen.height);
        // Skipping the draw for x is harmless, as the next gull reseeds.
        if (!gull.sprite->isVisible()) continue;

        const float speed = (3 * gull.nearness + 3) * field.metre;
        const float x = PU::getRandomF() * field.size.width + field.origin.x + time * speed;
        gull.sprite->setPosition(field.toScreen(SkyField::wrap(x, field.size.width), y));
        pose(gull.sprite, tick);
    }
}

// The beak is highest halfway through the climb.
void Seagulls::pose(Sprite* sprite, int tick) const {
    int frame = kGlideFrame;
    int tilt = 0;
    if (tick <= kGlideBegins) {
        // The frames join up: flapping starts at 23 and ends at 19, then the wings spread from 20
        // to 23, the glide frame.
        frame = tick < kFlappingEnds ? (113 * tick / kFlappingEnds + kGlideFrame) % kFrameCount
                                     : (tick - kFlappingEnds) * 3 / (kGlideBegins - kFlappingEnds) + 20;
        // From 0 to -20 at tick 1024 and back to 0 at 2048, which meets the level glide.
        tilt = tick <= kQuarterCycle ? -20 * tick / kQuarterCycle : 20 * (tick - kQuarterCycle) / kQuarterCycle - 20;
    }
    sprite->setFrame(gullFrames_[frame]);
    sprite->setRotation(static_cast<float>(tilt));
}

}  // namespace aiora
