/*
 * Throws up a splash from two fixed pools of sprites, balls and sprays. start() claims free drops
 * along the stretch of water and draws their lifetimes; update() ages the busy ones and works out
 * their place from seed and age, with no speed kept between frames. Both use the shared generator
 * in PU, so a seed must be set before the draws, and the order of the draws is part of the
 * picture.
 */
#include "game/scenery/SplashEffects.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/scenery/ScenerySeed.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

namespace {

constexpr int kSplashZ = -1;
constexpr float kWaterLine = 1;
constexpr float kMetresPerBall = 0.15f;

struct Tints {
    Color ball, spray;
};

Tints tintsFor(Level level) {
    if (level == LEVEL_4) return {{150, 60, 80}, {160, 60, 80}};
    if (level == LEVEL_5) return {{20, 0, 0}, {255, 80, 80}};
    return {kWhite, kWhite};
}

// From 0 to just below 1.
float drawFraction() {
    return static_cast<float>(PU::getRandom() % 256) / 256;
}

Sprite* addDropSprite(GameEngine* engine, std::string_view picture, Color tint) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setColor(tint);
    sprite->setVisible(false);
    engine->addChildNode(sprite, kSplashZ);
    return sprite;
}

}  // namespace

SplashEffects::SplashEffects(GameEngine* engine) : engine_(engine) {
    const Tints tints = tintsFor(engine->getCurrentLevel());
    for (Drop& ball : balls_) ball.sprite = addDropSprite(engine, "waterball.png", tints.ball);
    for (Drop& spray : sprays_) {
        spray.sprite = addDropSprite(engine, "watersplash.png", tints.spray);
        spray.sprite->setAnchorPoint({0.5f, 0.1f});
    }
}

void SplashEffects::start(b2Vec2 point, float width, float strength, int frame) {
    // The whole metres of x and the frame add up to one count, so x 3 at frame 10 and x 4 at frame
    // 9 draw alike.
    PU::setRandomSeed(seedForCount(static_cast<int>(point.x) + frame));

    // Both ends get a ball: a width of 1 makes 6 gaps and 7 balls. The floor of 1 keeps a narrow
    // splash from dividing by zero. Balls go out from left to right, so an exhausted pool leaves
    // the right end bare.
    const int ballGaps = std::max(1, static_cast<int>(width / kMetresPerBall));
    for (int i = 0; i <= ballGaps; ++i) {
        const float across = static_cast<float>(i) / static_cast<float>(ballGaps);
        Drop* ball = launch(balls_, point.x + across * width, strength);
        if (!ball) break;
        ball->lifetime = 0.5f + 1.2f * drawFraction();
        ball->sprite->setScale(pictureScale() * (0.4f + 0.6f * drawFraction()));
    }

    const int sprayGaps = static_cast<int>(width) + 1;
    for (int i = 0; i <= sprayGaps; ++i) {
        const float across = static_cast<float>(i) / static_cast<float>(sprayGaps);
        Drop* spray = launch(sprays_, point.x + across * width, strength);
        if (!spray) break;
        spray->lifetime = 0.2f + 0.4f * drawFraction();
        spray->sprite->setRotation(70 * across - 35);
    }
}

// Keeps the sprite and resets the rest, so age and lifetime are 0 on return. The caller must set a
// lifetime before the next update, because the place methods divide by it.
SplashEffects::Drop* SplashEffects::launch(std::span<Drop> drops, float x, float strength) {
    const auto drop = std::ranges::find(drops, false, &Drop::busy);
    if (drop == drops.end()) return nullptr;
    *drop = {.sprite = drop->sprite, .busy = true, .seed = PU::getRandom(), .x = x, .strength = strength};
    drop->sprite->setVisible(true);
    drop->sprite->setOpacity(255);
    return &*drop;
}

void SplashEffects::update(float dt) {
    for (Drop& ball : balls_) {
        if (advance(ball, dt)) placeBall(ball);
    }
    for (Drop& spray : sprays_) {
        if (advance(spray, dt)) placeSpray(spray);
    }
}

bool SplashEffects::advance(Drop& drop, float dt) {
    if (!drop.busy) return false;
    drop.age += dt;
    drop.busy = drop.age <= drop.lifetime;
    if (!drop.busy) drop.sprite->setVisible(false);
    return drop.busy;
}

void SplashEffects::placeBall(const Drop& ball) const {
    PU::setRandomSeed(ball.seed);
    // Each starts a little way along its arc, so that they do not rise as one sheet.
    const float flight = ball.age / ball.lifetime + 0.3f * drawFraction();
    // The head start brings some balls to the end before their lifetime is over; they are hidden
    // but stay busy until advance() frees them.
    if (flight >= 1) {
        ball.sprite->setVisible(false);
        return;
    }

    const float speedX = 20 * drawFraction() - 10;
    const float speedY = (8 * drawFraction() + 7) * (0.5f * ball.strength + 0.5f);
    // Highest at flight 5/9. With strength 1 and speedY 10 it starts at 1.4 metres and stands at
    // 5.25 halfway.
    const float y = (speedY * flight + kWaterLine - 0.9f * speedY * flight * flight) * (ball.strength + 0.4f);
    ball.sprite->setPosition(engine_->getCamera()->transform({ball.x + speedX * flight, y}));

    const int startAngle = PU::getRandom() % 360;
    int spin = PU::getRandom() / 200 % 600 - 300;
    if (spin < 0) spin -= 150;
    ball.sprite->setRotation(flight * static_cast<float>(spin) + static_cast<float>(startAngle));
    if (flight > 0.7f) ball.sprite->setOpacity(255 * (1 - flight) / 0.3f);
}

// A spray shoots up thin, then sinks, widens and fades.
void SplashEffects::placeSpray(const Drop& spray) const {
    PU::setRandomSeed(spray.seed);
    const float life = spray.age / spray.lifetime;
    if (life > 0.5f) spray.sprite->setOpacity(255 * 2 * (1 - life));

    // Eases up in the first half of its life, then drops from 1 to 0.5 in the second.
    const float rise = (life < 0.5f ? PU::easeOut(2 * life) : 1.5f - life) * (0.6f + 0.4f * drawFraction());
    const float wide = 0.7f - 0.5f * rise + 0.6f * drawFraction();
    const float tall = rise * (0.7f * spray.strength + 0.3f) + 0.2f;
    spray.sprite->setScale(pictureScale() * wide, pictureScale() * tall);
    spray.sprite->setPosition(engine_->getCamera()->transform({spray.x, kWaterLine}));
}

// At 64 points a metre this is 1.4, so 32 points of picture cover 0.7 metre.
float SplashEffects::pictureScale() const {
    return engine_->getCamera()->getScale() * 0.7f / 32;
}

}  // namespace aiora
