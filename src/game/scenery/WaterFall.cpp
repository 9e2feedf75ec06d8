/*
 * Poses the pieces and splashes of falling water anew from the time on each call, keeping no
 * motion between frames. animate() gives each fall its own tick count; poseColumn() and
 * poseSplashes() take from it how far a piece has slid or a splash has aged. Both reseed the
 * shared generator, so animate() hands a seed on from fall to fall.
 */
#include "game/scenery/WaterFall.h"

#include <array>

#include "engine/scene/Sprite.h"
#include "game/scenery/ScenerySeed.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

using Fall = WaterFall::Fall;

constexpr const char* kPicture = "level2/waterfall.png";

// These follow the cliffs in the two tree-line pictures.
constexpr std::array kFiveFalls{Fall{0.158f, 0.791f, 0.032f}, Fall{0.242f, 0.78f, 0.06f}, Fall{0.428f, 0.778f, 0.04f},
                                Fall{0.518f, 0.778f, 0.074f}, Fall{0.601f, 0.778f, 0.029f}};
constexpr std::array kThreeFalls{Fall{0.443f, 0.778f, 0.075f}, Fall{0.515f, 0.778f, 0.084f},
                                 Fall{0.589f, 0.778f, 0.073f}};
constexpr float kFallHeight = 0.376f;

constexpr unsigned kPiecesPerFall = 8;
// Eight pieces span seven steps, as one is always coming in or going out.
constexpr float kPieceStep = kFallHeight / (kPiecesPerFall - 1);
constexpr unsigned kTicksPerStep = 4096;
constexpr float kTicksPerSecond = 2 * kTicksPerStep;

constexpr unsigned kSplashesPerFall = 3;
constexpr unsigned kTicksPerSplash = 6000;

}  // namespace

WaterFall::WaterFall(GameEngine* engine, Sprite* tile, int z, int variant)
    : Effect(engine, tile, z), falls_(variant == 0 ? std::span<const Fall>(kFiveFalls) : kThreeFalls) {
    while (columns_.size() < falls_.size() * kPiecesPerFall) columns_.push_back(addSprite(kPicture));
    while (splashes_.size() < falls_.size() * kSplashesPerFall) splashes_.push_back(addSprite(kPicture));

    const Size picture = columns_.front()->getContentSize();
    // These scales would stretch the picture over the whole tile, so multiplying by a fall's
    // fractions gives its size: a width of 0.06 becomes 6% of the tile.
    columnScale_ = {tileSize_.width / picture.width, tileSize_.height / picture.height};
    const float splashSize = 0.15f * tileSize_.width;
    splashScale_ = PU::scaleNodeMaxSize(splashes_.front(), splashSize, splashSize)->getScale();
}

void WaterFall::animate(float time) {
    unsigned ticks = ticksAt(time, kTicksPerSecond);
    for (unsigned fall = 0; fall < falls_.size(); ++fall) {
        // No two falls run in step.
        ticks += PU::getRandom() & 0xFFF;
        // Drawn before the poses, which leave the generator on seeds that change with the ticks.
        // Without this chain the offsets of the following falls would jump whenever such a seed
        // changed.
        const int splashSeed = PU::getRandom();
        poseColumn(fall, ticks);

        PU::setRandomSeed(splashSeed);
        const int nextSeed = PU::getRandom();
        poseSplashes(fall, ticks);
        PU::setRandomSeed(nextSeed);
    }
}

// The first piece grows in at the top as the last one fades out at the foot.
void WaterFall::poseColumn(unsigned fall, unsigned ticks) {
    const auto [x, y, width] = falls_[fall];
    const float phase = static_cast<float>(ticks % kTicksPerStep) / kTicksPerStep;
    for (unsigned i = 0; i < kPiecesPerFall; ++i) {
        Sprite* piece = columns_[fall * kPiecesPerFall + i];
        // At phase 1 piece i stands at i + 0.3 steps, just where piece i + 1 stands at phase 0, so
        // the wrap of phase goes unseen.
        const float stepsDown = i == 0 ? 0.3f * phase : static_cast<float>(i - 1) + phase + 0.3f;
        const float length = 1.1f * kPieceStep * (i == 0 ? phase : 1);
        piece->setScale(width * columnScale_.x, length * columnScale_.y);
        piece->setPosition(inTile(x, y - stepsDown * kPieceStep));
    }

    const unsigned last = kPiecesPerFall - 1;
    // The seed holds for one step, so the starting opacity, 176 to 255, stays put while the piece
    // fades. The subtraction is unsigned and wraps once more than seven steps have passed.
    PU::setRandomSeed(mixSeed(kSeedStep * (last - ticks / kTicksPerStep)));
    const int opacity = 255 - PU::getRandom() / 400 % 80;
    columns_[fall * kPiecesPerFall + last]->setOpacity(static_cast<float>(opacity) * (1 - phase));
}

// Each splash grows, rises, turns and fades, a third of its life after the one before.
void WaterFall::poseSplashes(unsigned fall, unsigned ticks) {
    const auto [x, y, width] = falls_[fall];
    for (unsigned i = 0; i < kSplashesPerFall; ++i) {
        // The three run 2000 ticks apart in a life of 6000, about 0.73 seconds.
        const unsigned own = ticks + i * kTicksPerSplash / kSplashesPerFall;
        const float age = static_cast<float>(own % kTicksPerSplash) / kTicksPerSplash;
        PU::setRandomSeed(mixSeed(kSeedStep * (own / (kTicksPerSplash + 1) + i)));
        const float aside = (2 * PU::getRandomF() - 1) * width;
        const auto startAngle = static_cast<float>(PU::getRandom() / 300 % 300);

        Sprite* splash = splashes_[fall * kSplashesPerFall + i];
        splash->setScale((0.4f + 0.6f * age) * splashScale_);
        splash->setRotation(startAngle + age * (300 * PU::getRandomF() - 150));
        splash->setOpacity(255 - 255 * age);
        // Rises a fifth of the fall's height over its life.
        splash->setPosition(inTile(x + aside, y - kFallHeight + 0.0752f * age));
    }
}

}  // namespace aiora
