/*
 * Builds the sprites of one decoration in the constructor, then poses them from the time alone.
 * The create methods fill items_ in an order that the animating methods rely on by index. Random
 * values are drawn anew in each frame from a fixed seed, so the number and order of the draws must
 * stay the same from frame to frame, or the picture would jump.
 */
#include "game/scenery/LevelDecoration.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/scenery/BackgroundEngine.h"
#include "game/scenery/ScenerySeed.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

// A firefly heads for a new waypoint every eight seconds.
constexpr float kFireflyTicksPerSecond = 512;
constexpr unsigned kTicksPerLeg = 4096;
constexpr unsigned kSeedStepPerSprite = 10613;

float randomUpTo(float most) {
    return most * PU::getRandomF();
}

// The draws of these are in separate statements because their order is part of the look.
float sway(float time, float leastPace, float paceRange, float phaseRange) {
    const float pace = leastPace + randomUpTo(paceRange);
    // Swings between -12 and 8 degrees, around a lean of -2.
    return 10 * std::sin(time * pace + randomUpTo(phaseRange)) - 2;
}

float flicker(float angle, float phaseRange) {
    const float phase = randomUpTo(phaseRange);
    return std::sin(angle + phase + randomUpTo(400));
}

float wobble(float time) {
    // With the two draws in flicker, a call takes three. The wave has its own statement so that
    // they come before the draw for its height.
    const float wave = flicker(20 * time, 30);
    return wave * (randomUpTo(2) + 2);
}

}  // namespace

// The base class comes first: the create methods need its node, tile size and seed.
LevelDecoration::LevelDecoration(GameEngine* engine, Sprite* tile, LevelDecorationType type, int z)
    : Effect(engine, tile, z), type_(type) {
    switch (type) {
        case DECORATION_WINDMILL: createWindmill(); break;
        case DECORATION_BANANA_TREE: createBananaTree(); break;
        case DECORATION_FIREFLIES: createFireflies(); break;
    }
}

void LevelDecoration::addToBackground(BackgroundEngine* owner) {
    // One step higher than the base class puts it; addToSprite still uses z_ itself.
    owner->addChildNode(node_, z_ + 1);
}

void LevelDecoration::createWindmill() {
    const char* picture = "level1/tuulimylly1.png";
    Sprite* rotor = items_.emplace_back(addSprite(picture));
    PU::scaleNodeMaxSize(rotor, 0.12f * tileSize_.width, 0.12f * tileSize_.width);
    rotor->setPosition(inTile(0.557f, 0.774f));
    rotor->setAnchorPoint({0.5f, 0});

    // The rotor is itself the blade at 0 degrees. The other three are its children, so they take
    // on its scale and turn with it.
    for (const float angle : {90.0f, 180.0f, 270.0f}) {
        Sprite* blade = rotor->addChild(Sprite::create(picture));
        // In the rotor's own unscaled coordinates this is its anchor point, so all four blades
        // meet at the hub.
        blade->setPosition(rotor->getContentSize().width / 2, 0);
        blade->setAnchorPoint({0.5f, 0});
        blade->setRotation(angle);
    }
}

void LevelDecoration::createBananaTree() {
    // The tree's place on the tile follows from the effect's seed and not from whatever was drawn
    // before.
    PU::setRandomSeed(seed_);
    Sprite* trunk = items_.emplace_back(addSprite("level1/banaanipuu.png"));
    PU::scaleNodeMaxSize(trunk, 0.35f * tileSize_.height, 0.35f * tileSize_.height);
    trunk->setPosition(inTile(0.3f + randomUpTo(0.7f), 0.35f));
    trunk->setAnchorPoint({0.55f, 0.02f});

    // As a child of the trunk, the crown follows its sway and adds its own.
    Sprite* crown = items_.emplace_back(trunk->addChild(Sprite::create("level1/banaanipuu2.png")));
    crown->setScale(1.1f);
    crown->setAnchorPoint({0.5f, 0.48f});
    crown->setPosition(trunk->getContentSize().width * 0.5f, trunk->getContentSize().height * 0.97f);
}

void LevelDecoration::createFireflies() {
    const auto addLight = [this](float scale, Color color, int z) {
        Sprite* light = items_.emplace_back(addSprite("level4/firefly.png", z));
        light->setScale(scale);
        light->setColor(color);
    };
    PU::setRandomSeed(seed_);
    for (int left = PU::getRandom() % 6 + 6; left > 0; --left) {
        const float scale = (0.01f + randomUpTo(0.005f)) * engine_->getCamera()->getScale();
        // The light goes in first and its reflection second, at the same scale: moveFirefly
        // expects them at 2 * pair and 2 * pair + 1.
        addLight(scale, {255, 200, 20}, 0);
        addLight(scale, {255, 200, 200}, z_ + 1);
    }
}

void LevelDecoration::animate(float time) {
    switch (type_) {
        case DECORATION_WINDMILL: turnWindmill(time); break;
        case DECORATION_BANANA_TREE: swayBananaTree(time); break;
        case DECORATION_FIREFLIES:
            // The pairs must run in order, because each leaves the seed for the next.
            for (unsigned pair = 0; pair < items_.size() / 2; ++pair) moveFirefly(pair, time);
            break;
    }
}

void LevelDecoration::turnWindmill(float time) {
    const int degreesPerSecond = PU::getRandom() % 50 + 70;
    const int startAngle = PU::getRandom() / 500 % 360;
    items_[0]->setRotation(static_cast<float>(startAngle) - time * static_cast<float>(degreesPerSecond));
}

void LevelDecoration::swayBananaTree(float time) {
    items_[0]->setRotation(sway(time, 1, 1, 3));
    items_[1]->setRotation(sway(time, 3, 2, 4));
}

void LevelDecoration::moveFirefly(unsigned pair, float time) {
    const float halfHeight = 0.5f * tileSize_.height;
    // An offset of up to 2047 ticks, almost four seconds, keeps the fireflies from all turning at
    // once.
    const unsigned ticks = ticksAt(time, kFireflyTicksPerSecond) + PU::getRandom() % 2048;
    const unsigned route = PU::getRandom() & 0xFFF;
    const float waterY = halfHeight * (0.8f - randomUpTo(0.35f));
    // Drawn before fireflyRoute reseeds the generator. Otherwise the next pair's numbers would
    // hang on this one's current leg, and it would jump whenever the leg changed.
    const int nextSeed = PU::getRandom();

    Vec2 point = fireflyRoute(pair, ticks, route);
    point.y += wobble(time);
    point.x += wobble(time);

    const std::size_t first = std::size_t{2} * pair;
    Sprite* firefly = items_[first];
    firefly->setOpacity(flicker(10 * time, 10) * 80 + 160);
    firefly->setPosition(point.x, waterY + point.y);

    // The higher it flies, the fainter and longer its reflection.
    Sprite* reflection = items_[first + 1];
    // At a quarter of halfHeight above the water the opacity is 0.3 * (255 - 128), about 38, and
    // the stretch below is 2.
    reflection->setOpacity(0.3f * std::trunc(255 - 512 * point.y / halfHeight));
    reflection->setPosition(point.x, waterY - point.y);
    reflection->setScaleY(reflection->getScaleX() * (4 * point.y / halfHeight + 1));

    PU::setRandomSeed(nextSeed);
}

// The point is measured from the water. A firefly arrives a little early, and hovers.
Vec2 LevelDecoration::fireflyRoute(unsigned pair, unsigned ticks, unsigned route) const {
    const auto waypoint = [&](unsigned leg) {
        // The seed depends on the leg and not on the time within it, so the point where one leg
        // ends is the point where the next begins.
        PU::setRandomSeed(mixSeed(leg * route * kSeedStep + 2 * pair * kSeedStepPerSprite));
        const float across = randomUpTo(1.4f) - 0.2f;
        return inTile(across, randomUpTo(0.25f));
    };
    const Vec2 from = waypoint(ticks / kTicksPerLeg);
    const Vec2 to = waypoint(ticks / kTicksPerLeg + 1);
    // This draw follows the second waypoint's seed, so it is constant during a leg. Tick 13312 is
    // leg 3 with 1024 ticks gone, a progress of 0.25; a factor of 1.2 makes it 0.3.
    const float progress = static_cast<float>(ticks % kTicksPerLeg) / kTicksPerLeg * (1 + randomUpTo(0.3f));
    return from + (to - from) * std::min(progress, 1.0f);
}

}  // namespace aiora
