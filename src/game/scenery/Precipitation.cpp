/*
 * Creates a fixed set of drops and computes where each one is from the time alone. The constructor
 * draws a seed, a look and a speed per drop; update reseeds with the drop's seed, gets the same
 * starting point again and subtracts the way fallen. No position is carried from frame to frame.
 */
#include "game/scenery/Precipitation.h"

#include <cmath>

#include "engine/scene/Sprite.h"
#include "game/round/GameEngine.h"
#include "game/scenery/ScenerySeed.h"
#include "game/scenery/SkyField.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

namespace {

constexpr int kDropCount = 30;
// Behind the lightning's flash, which lights the far rain with the sky; the pillars stand in front of both.
constexpr int kFarZ = -33;
constexpr int kNearZ = 50;

}  // namespace

Precipitation::Precipitation(GameEngine* engine, Kind kind) : engine_(engine), kind_(kind) {
    PU::setRandomSeed(seedForCount(0));
    for (int i = 0; i < kDropCount; ++i) {
        // Runs from 0 to 29/30; drops 15 to 29 make up the near half.
        const float nearness = static_cast<float>(i) / kDropCount;
        const int seed = PU::getRandom();
        // Braces evaluate from left to right, so the sprite's draw comes before those of the
        // speed.
        drops_.push_back({addSprite(nearness), seed, drawSpeed(nearness)});
    }
}

Sprite* Precipitation::addSprite(float nearness) const {
    Sprite* sprite = Sprite::create(kind_ == Kind::Rain ? "level3/rain.png" : "level5/dust.png");
    if (kind_ == Kind::Rain) {
        sprite->setAnchorPoint({0.5f, 0.05f});
        sprite->setRotation(30);
    }
    sprite->setScale(engine_->getCamera()->getScale() * (40 * nearness + 20) / 2500);
    sprite->setOpacity(static_cast<float>(PU::getRandom() / 8 % 80 + 150));
    engine_->addChildNode(sprite, nearness < 0.5f ? kFarZ : kNearZ);
    return sprite;
}

Vec2 Precipitation::drawSpeed(float nearness) const {
    const float metre = engine_->getCamera()->getScale();
    if (kind_ == Kind::Rain) {
        const float fall = (20 * nearness + 10) * metre;
        // The angle from the vertical sets the drift: at 30 degrees, a fall of 20 metres a second
        // goes with 11.5 to the left.
        return {fall * std::tan(toRadians(static_cast<float>(PU::getRandom() % 15 + 20))), fall};
    }
    const float fall = (nearness + 0.5f + 0.2f * PU::getRandomF()) * metre;
    // For such small angles the radians stand in for the tangent. A negative angle drifts to the
    // right.
    return {fall * toRadians(static_cast<float>(PU::getRandom() % 40 - 10)), fall};
}

void Precipitation::update(float time) {
    const SkyField field(*engine_->getCamera());
    for (const Drop& drop : drops_) {
        PU::setRandomSeed(drop.seed);
        // The draws must keep their order: x, y, then the sway.
        float x = PU::getRandomF() * field.size.width + field.origin.x - time * drop.speed.x;
        const float y = PU::getRandomF() * field.size.height + field.origin.y - time * drop.speed.y;
        if (kind_ == Kind::Dust) {
            const float swayRate = 1.5f * PU::getRandomF() + 0.9f;
            x += 1.5f * field.metre * std::sin(swayRate * time + 360 * PU::getRandomF());
        }
        // The sums keep falling as time goes on; wrapping them last, sway included, keeps the drop
        // in the field.
        drop.sprite->setPosition(
            field.toScreen(SkyField::wrap(x, field.size.width), SkyField::wrap(y, field.size.height)));
    }
}

}  // namespace aiora
