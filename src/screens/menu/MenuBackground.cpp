/*
 * Computes an underwater backdrop from a point in time. The constructor creates the sprites once,
 * and showMoment() places floor, rays and bubbles for the given second without remembering the
 * previous one. Variety comes from a random generator that is reseeded on each call, so the same
 * moment gives the same picture. Only the sway of the upper floor layer runs apart from this, as
 * an action.
 */
#include "screens/menu/MenuBackground.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/Motion.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

enum ZOrder { kStillFloorZ, kSwayingFloorZ, kBubbleZ, kRayZ };

constexpr int kBubbleCount = 30;
constexpr double kScrollSeconds = 45;
constexpr double kSecondsPerRayWidth = kScrollSeconds / 8;
constexpr double kBubbleRiseSeconds = 12;
// One bubble's rise, or one ray width of drift, is counted in this many ticks.
constexpr int kCycle = 4096;
constexpr int kBubbleSeed = 194572131;

std::int64_t ticksAt(double seconds, double cycleSeconds) {
    // Whole cycles and the position within one share a single number: with a cycle of 12 seconds,
    // 18 seconds give 6144 ticks, one full cycle and half of the next.
    return static_cast<std::int64_t>(seconds / cycleSeconds * kCycle);
}

// A sine whose period and phase are the generator's next two draws.
float drawWave(std::int64_t ticks, int periodSpread) {
    const int period = PU::getRandom() % periodSpread + 500;
    return static_cast<float>(std::sin(static_cast<double>(ticks) / period + PU::getRandomF()));
}

// The generator's lowest digits follow each other too regularly.
int drawCoarse() {
    return PU::getRandom() / 100;
}

}  // namespace

MenuBackground::MenuBackground() {
    addSeaFloor();
    addBubbles();
    addRays();
}

// A see-through copy that sways over a still one makes the floor shimmer.
void MenuBackground::addSeaFloor() {
    Layer* backgroundLayer = addChild(Layer::create(), kSwayingFloorZ);
    backgroundLayer->runAction(
        act::repeatForever(act::sequence({smooth(act::skewTo(2, 0, 2)), smooth(act::skewTo(2, 0, -2))})));
    const auto addPair = [this](Node* parent, float opacity) {
        for (int i = 0; i < 2; ++i) {
            seaFloor_.push_back(PU::addSprite(parent, "menubgmiddle.jpg", 0, 0, 2, 1, 0, 0, kStillFloorZ));
            seaFloor_.back()->setOpacity(opacity);
        }
    };
    addPair(backgroundLayer, 180);
    addPair(this, 255);
}

void MenuBackground::addBubbles() {
    for (int i = 0; i < kBubbleCount; ++i) {
        bubbles_.push_back(PU::addSprite(this, "bubble.png", 0, 0, 1, 1.0f / 25, 0.5f, 0.5f, kBubbleZ));
    }
    // placeBubble() sets absolute scales, so the fitted scale is kept as the base for its size
    // factors.
    bubbleScale_ = bubbles_.front()->getScale();
}

void MenuBackground::addRays() {
    const Sprite* model = PU::createScaledSprite("valo1.png", this, 0.25f, 0.8f);
    // Without a picture there are no rays, as the count below divides by the picture's width.
    if (!model->hasPicture()) return;
    rayWidth_ = PU::getW(model);
    rayScale_ = model->getScale();
    const auto [width, height] = getContentSize();
    // The spare rays make up for the drift to the left, which can reach almost one and a half ray
    // widths.
    const auto count = static_cast<int>(width / rayWidth_ + 2);
    for (int i = 0; i < count; ++i) {
        rays_.push_back(
            PU::addSprite(this, "valo1.png", 0, height + 0.1f * PU::getH(model), 0.25f, 0.8f, 0.5f, 1, kRayZ));
    }
}

void MenuBackground::setSeaFloorVisible(bool visible) {
    for (Sprite* picture : seaFloor_) picture->setVisible(visible);
}

void MenuBackground::showMoment(double seconds) {
    scrollSeaFloor(seconds);
    int index = 0;
    for (Sprite* ray : rays_) placeRay(*ray, index++, ticksAt(seconds, kSecondsPerRayWidth));
    // Has to come after the rays, which set seeds of their own. All bubbles draw from this one
    // sequence, seven numbers each, so a changed number of draws would alter every bubble that
    // follows.
    PU::setRandomSeed(kBubbleSeed);
    for (Sprite* bubble : bubbles_) placeBubble(*bubble, ticksAt(seconds, kBubbleRiseSeconds));
}

void MenuBackground::scrollSeaFloor(double seconds) {
    const auto scrolled = static_cast<float>(std::fmod(seconds, kScrollSeconds) / kScrollSeconds);
    for (std::size_t i = 0; i < seaFloor_.size(); ++i) {
        // Each pair lies side by side and moves left by one picture width per cycle. At a quarter
        // of the cycle, pictures 2000 wide stand at -500 and 1500; at the end the second has
        // reached 0, where the first starts again.
        seaFloor_[i]->setPositionX((static_cast<float>(i % 2) - scrolled) * PU::getW(seaFloor_[i]));
    }
}

// Having drifted one width, a ray jumps back and takes over its right neighbour's seed, so the drift looks endless.
void MenuBackground::placeRay(Sprite& ray, int index, std::int64_t ticks) const {
    // The seed depends on cycle plus index: ray 3 in cycle 0 and ray 2 in cycle 1 get the same
    // one. The mask keeps it from being negative.
    PU::setRandomSeed(static_cast<int>((((ticks / kCycle + index) * 11242) ^ 199788974) & 0x7fffffff));
    const float width = getContentSize().width;

    const auto drift = static_cast<float>(PU::getRandom() % 2000 + ticks % kCycle) / kCycle;
    const float x = (static_cast<float>(index) - drift) * rayWidth_;
    ray.setPositionX(x);
    // The rays fan out, from 30 degrees at the left edge through 0 in the middle to -30 at the
    // right. The waves take the full tick count, not the remainder, so they run on smoothly when a
    // neighbour takes over.
    ray.setRotation((width / 2 - x) * 60 / width + 5 * drawWave(ticks, 300));

    const float flicker = drawWave(ticks, 500);
    // The swing is at most 99 either way, which keeps the opacity between 41 and 239.
    ray.setOpacity(140 + std::trunc(static_cast<float>(PU::getRandom() % 100) * flicker));

    const float pulse = drawWave(ticks, 500);
    const float length = static_cast<float>(PU::getRandom() & 255) / 256 * 0.8f + 0.7f;
    ray.setScale((length + 0.2f * pulse) * rayScale_);
}

void MenuBackground::placeBubble(Sprite& bubble, std::int64_t ticks) const {
    const int headStart = drawCoarse() % kCycle;
    const int laneStep = drawCoarse() % kCycle;
    const int firstLane = drawCoarse();
    const int wobblePhase = drawCoarse() % kCycle;
    const float size = 1 + static_cast<float>(drawCoarse() & 255) / 600;
    const int squashPhase = drawCoarse() % kCycle;
    const int opacity = (drawCoarse() & 127) + 100;

    // The head start spreads the bubbles over the height; the quotient numbers the rise and the
    // remainder tells how far it has come.
    const std::int64_t rise = (ticks + headStart) / kCycle;
    const auto risen = static_cast<int>((ticks + headStart) % kCycle);
    // Each rise gets another lane: a step of 1000 and a first lane of 500 give 3500 on rise 3.
    const auto lane = static_cast<int>((laneStep * rise + firstLane) % kCycle);
    const int drift = risen / 5;
    const float wobble = std::sin(static_cast<float>(wobblePhase + risen) / 400);
    const float squash = std::sin(static_cast<float>(squashPhase + risen) / 100);

    const auto [width, height] = getContentSize();
    // A bubble of size 1 goes from 0.1 below the screen to 0.1 above it, so its jump back is out
    // of sight. Larger ones cover more height in the same time and rise faster.
    bubble.setPosition((static_cast<float>(lane - drift) / kCycle + 0.03f * wobble) * width,
                       (static_cast<float>(risen) / kCycle * 1.2f * size - 0.1f) * height);
    bubble.setScale(bubbleScale_ * size, bubbleScale_ * size * (0.9f + 0.1f * squash));
    bubble.setOpacity(static_cast<float>(opacity));
}

}  // namespace aiora
