/*
 * Lays each strip as a row of equal segments and moves them to follow the camera and the waves.
 * The constructor makes the sprites; update() advances phase_ for the drift and time_ for the
 * swell, then sets each segment's left edge on the sine and skews it towards the next. On the
 * fifth level it also sways and tints them.
 */
#include "game/scenery/WaveNode.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/scenery/LevelScenery.h"
#include "game/scenery/ScenerySeed.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

std::vector<WaveNode> WaveNode::createStrips(GameEngine* engine) {
    std::vector<WaveNode> strips;
    if (engine->getCurrentLevel() == LEVEL_3) strips.emplace_back(engine, kOpenSea, -72);
    strips.emplace_back(engine, kFar, -2);
    strips.emplace_back(engine, kMiddle, -1);
    strips.emplace_back(engine, kNear, 49);
    return strips;
}

WaveNode::WaveNode(GameEngine* engine, Kind kind, int z) : engine_(engine), kind_(kind) {
    const Level level = engine->getCurrentLevel();
    const std::string picture = levelPicture(level, kind == kOpenSea ? "wavesback.png" : "water.png");
    // Gives 4 segments for the open sea, as 2.5 is cut to 2 before the 2 are added, and 8 for the
    // other strips.
    const float acrossScreen = kind == kOpenSea ? 2.5f : 6;
    segmentWidth_ = engine->getCamera()->getScreenSize().width / acrossScreen;

    // Two more than fit, for the part-segments at either edge.
    segments_.resize(static_cast<std::size_t>(acrossScreen) + 2);
    for (Sprite*& segment : segments_) {
        segment = Sprite::create(picture);
        segment->setScale(segmentWidth_ / std::max(segment->getContentSize().width, 1.0f));
        // Hung from its upper left corner, so a segment's position is a point on the surface.
        segment->setAnchorPoint({0, 1});
        // The swamp is shallow enough to see into.
        if (level == LEVEL_4) segment->setOpacity(kind == kFar ? 120 : kind == kMiddle ? 140 : 220);
        engine->addChildNode(segment, z);
    }
    segmentHeight_ = PU::getH(segments_.front());
}

void WaveNode::update(float dt) {
    phase_ -= driftPerFrame();
    time_ += driftPerFrame() * dt;

    const Vec2 origin = engine_->getCamera()->transform(b2Vec2(0, 0));
    const float top = topLine(origin.y);
    const float pace = kind_ == kOpenSea ? 0.25f : 1;
    const float width = segmentWidth_;
    const float scrolled = phase_ + pace * origin.x - static_cast<float>(kind_) * width * 0.7f;
    // fmod keeps the sign of its dividend: with scrolled at -1000 and a width of 300 the row
    // starts at -100, left of the screen's edge. phase_ starts negative and keeps falling.
    const float offset = std::fmod(scrolled, width);
    // Measured from scrolled, the wave moves along with the pictures; a segment covers one radian,
    // so a full wave is about 6.3 segments long.
    const auto surfaceAt = [&, height = waveHeight()](float x) {
        return height * std::sin((x - scrolled) / width + 1.5f * time_ * pace);
    };

    float x = offset;
    for (Sprite* segment : segments_) {
        const float left = surfaceAt(x);
        segment->setPosition(x, top + left);
        x += width;
        // x has already moved to the right edge, where the next segment takes its left height, so
        // the two meet.
        segment->setSkewY(toDegrees(std::atan((surfaceAt(x) - left) / width)));
    }

    if (engine_->getCurrentLevel() != LEVEL_5) return;
    const Color glow = lavaGlow();
    for (Sprite* segment : segments_) {
        segment->setSkewX(30 * std::sin(2 * time_ + static_cast<float>(kind_) * kPi / 3));
        segment->setColor(glow);
    }
}

// The nearer a strip, the faster it sinks out of view as the camera climbs.
float WaveNode::topLine(float originY) const {
    const float metre = engine_->getCamera()->getScale();
    // When the origin sinks 100 points, the open sea sinks 20, the far and middle strips 100 and
    // the near one 120.
    switch (kind_) {
        case kOpenSea: return 0.2f * originY + 14.5f * metre;
        case kFar: return originY + 4 * metre;
        case kMiddle: return originY + 3.8f * metre;
        case kNear: break;
    }
    return 1.2f * originY + 2 * metre;
}

float WaveNode::driftPerFrame() const {
    switch (engine_->getCurrentLevel()) {
        case LEVEL_3: return kind_ == kOpenSea ? 1.5f : 2.5f;
        case LEVEL_4: return 0.5f;
        case LEVEL_5: return 0.9f;
        default: return 1.5f;
    }
}

float WaveNode::waveHeight() const {
    const Level level = engine_->getCurrentLevel();
    const bool thick = level == LEVEL_4 || level == LEVEL_5;
    return segmentHeight_ * (thick ? 0.08f : kind_ == kFar ? 0.1f : 0.15f);
}

// The lava reddens in slow pulses, each of its own strength.
Color WaveNode::lavaGlow() const {
    constexpr int kTicksPerPulse = 3000;
    const int ticks = static_cast<int>(time_ * 1200 + static_cast<float>(kind_) * 400);
    const auto pulse = static_cast<std::uint32_t>(ticks / kTicksPerPulse);
    // Seeded by pulse and strip, so the strength, 60 to 179, holds throughout a pulse.
    PU::setRandomSeed(mixSeed(pulse * kSeedStep + static_cast<std::uint32_t>(kind_) * 31353938 + 1349040));
    const auto strength = static_cast<float>(PU::getRandom() % 120 + 60);
    // The sine is 0 at both ends of a pulse, which hides the change of strength. A strength of 90
    // gives about {225, 165, 165} in the middle.
    const int glow =
        static_cast<int>(std::sin(static_cast<float>(ticks % kTicksPerPulse) * kPi / kTicksPerPulse) * strength);
    return {255 - glow / 3, 255 - glow, 255 - glow};
}

}  // namespace aiora
