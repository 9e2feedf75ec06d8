/*
 * Decides when lightning strikes and draws it for the 0.6 seconds it lasts. update() is given the
 * weather's clock, which picks the moment of a strike, while its progress is read from the
 * engine's effect time. doThunderEffect() stores start, seed and place; showStrike() then rebuilds
 * bolt, flash and shading from them until endStrike() clears up. A value in thunderSeed_ is what
 * marks a strike as running.
 */
#include "game/scenery/ThunderStorm.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "game/GameObject.h"
#include "game/Vectors.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/scenery/BackgroundEngine.h"
#include "game/scenery/ScenerySeed.h"
#include "ui/Audio.h"
#include "ui/PU.h"

namespace aiora {
using namespace engine;

namespace {

constexpr int kBackdropZ = -85;
constexpr int kBoltZ = -84;
// Behind every pillar piece, whose depths start at -30 by the water: a piece in front of the flash is a silhouette,
// and one behind it would only pale to grey.
constexpr int kFlashZ = -32;

constexpr float kTicksPerSecond = 128;
constexpr int kTicksPerWindow = 256;
constexpr float kStrikeSeconds = 0.6f;
constexpr float kBoltMetres = 14;
constexpr int kMostBranches = 3;

// A strike's progress runs from 0 to 1; the two flashes take its first four sixteenths.
bool isFlashing(float progress) {
    // The first flash lasts 75 milliseconds of the 0.6 seconds; the second runs from about 112 to
    // 150.
    const float sixteenths = 16 * progress;
    return sixteenths < 2 || (sixteenths > 3 && sixteenths < 4);
}

// Full during each flash, and fading after it.
float darknessAt(float progress) {
    const float sixteenths = 16 * progress;
    // Sixteenths 0 to 2 give 1, and 3 gives 0.5; just past 3 the later end lifts it to 1 again,
    // and it fades from 4 to 6.
    const float clearAt = sixteenths <= 3 ? 4 : 6;
    return std::clamp((clearAt - sixteenths) / 2, 0.0f, 1.0f);
}

// From -1 to 1.
float drawSigned() {
    return 2 * PU::getRandomF() - 1;
}

Sprite* addHiddenSprite(GameEngine* engine, std::string_view picture, int z) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setVisible(false);
    engine->addChildNode(sprite, z);
    return sprite;
}

}  // namespace

ThunderStorm::ThunderStorm(GameEngine* engine)
    : engine_(engine), thunderFlash_(addHiddenSprite(engine, "level3/thunderflash.png", kFlashZ)) {
    thunderFlash_->setAnchorPoint({0, 0});
    PU::scaleNodeNoAspect(engine->getGameScene(), thunderFlash_, 1, 1);

    const float metre = engine->getCamera()->getScale();
    for (Sprite*& bolt : thunderBolts_) {
        bolt = addHiddenSprite(engine, "level3/thunder.png", kBoltZ);
        // Puts the joint a tenth of the way into the picture, so that a segment turns about its
        // joint.
        bolt->setAnchorPoint({0.1f, 0.5f});
        bolt->setScale(0.03f * metre);
    }
    for (Sprite*& backdrop : thunderBackdrops_) {
        backdrop = addHiddenSprite(engine, "level3/thunderbg.png", kBackdropZ);
        backdrop->setScale(0.08f * metre);
    }
}

void ThunderStorm::update(float time, int frame) {
    strikeIfDue(time, frame);
    if (!thunderSeed_) return;

    const float progress = (engine_->getEffectTime() - thunderStart_) / kStrikeSeconds;
    if (progress > 1) {
        endStrike();
    } else {
        showStrike(progress);
    }
}

// About two windows in three strike, each at a moment of its own.
void ThunderStorm::strikeIfDue(float time, int frame) {
    const int ticks = static_cast<int>(time * kTicksPerSecond);
    const int window = ticks / kTicksPerWindow;
    if (window <= thunderWindow_) return;

    // One seed for the whole window gives the same strikeTick on each call, so the comparison
    // below waits for a fixed moment.
    PU::setRandomSeed(seedForCount(window));
    const int strikeTick = PU::getRandom() / 8 % 300;
    // Draws of 200 to 299 mean no strike in this window. The latest strike, at tick 199 of 256,
    // still leaves over 0.4 seconds in which a frame can catch it.
    if (strikeTick >= 200 || ticks % kTicksPerWindow < strikeTick) return;

    thunderWindow_ = window;
    doThunderEffect(frame);
    engine_->getAudio()->playSound(window % 2 == 0 ? SOUND_SALAMA1 : SOUND_SALAMA2);
}

void ThunderStorm::doThunderEffect(int frame) {
    thunderStart_ = engine_->getEffectTime();
    thunderSeed_ = seedForCount(frame);
    PU::setRandomSeed(*thunderSeed_);

    const Camera* camera = engine_->getCamera();
    const float ratio = BackgroundEngine::getLevelParallaxRatio(PARALLAX_MOUNTAINS_BACK).x;
    // showStrike() adds (1 - ratio) of the camera's x, so the bolt starts within half a screen of
    // the centre and then drifts with the mountains. With ratio 0.2 and camera x 10, 2 is stored
    // here and 8 added there.
    thunderBase_.x = ratio * camera->getCameraLocation().x + drawSigned() * camera->getCameraSizeHalf().x;
    thunderBase_.y = 2 * PU::getRandomF() + 6;
    // A strike late in one window can still be running when the next begins, and its extra
    // branches would otherwise stay on screen.
    hideBolt();
}

void ThunderStorm::showStrike(float progress) {
    const Camera* camera = engine_->getCamera();
    const Vec2 ratio = BackgroundEngine::getLevelParallaxRatio(PARALLAX_MOUNTAINS_BACK);
    const b2Vec2 view = camera->getCameraLocation();
    const b2Vec2 ground = thunderBase_ + b2Vec2((1 - ratio.x) * view.x, (1 - ratio.y) * view.y);

    // Progress must not change how many draws are made below, or the bolt would jump to another
    // shape in mid-strike.
    PU::setRandomSeed(*thunderSeed_);
    iterateThunder(progress, 0, kSegmentCount, camera->transform(ground + b2Vec2(0, kBoltMetres)),
                   camera->transform(ground));
    thunderFlash_->setVisible(isFlashing(progress));
    shadeBlocks(darknessAt(progress));
}

void ThunderStorm::endStrike() {
    thunderSeed_.reset();
    thunderFlash_->setVisible(false);
    hideBolt();
    shadeBlocks(0);
}

// The main bolt takes half of the sprites, and shares the rest out among its branches.
void ThunderStorm::iterateThunder(float progress, int first, int count, Vec2 from, Vec2 to) {
    const bool main = first == 0;
    const int segments = main ? count / 2 : count;
    // With 40 sprites the main bolt takes 20 and a branch 6, starting at 20, 26 and 32; the last
    // two are left over. A branch takes its whole count and sets no forks, so the recursion ends
    // one level down.
    const int branchSegments = (count - segments) / kMostBranches;
    int nextBranchFirst = first + segments;

    std::bitset<kSegmentCount> forks;
    float bends = 1;
    if (main) {
        const int branches = PU::getRandom() / 8 % kMostBranches + 1;
        // Forks fall on segments 0 to 12 of 20; a repeated draw sets the same bit and leaves one
        // branch fewer.
        for (int i = 0; i < branches; ++i) forks.set(PU::getRandom() / 16 % (2 * segments / 3));
        bends += 2 * PU::getRandomF();
    }

    const float reach = segmentLength();
    const float jitter = main ? reach : 0.7f * reach;
    Vec2 joint = from;
    for (int i = 0; i < segments; ++i) {
        const float along = static_cast<float>(i + 1) / static_cast<float>(segments);
        const float aside = reach * std::sin(along * kPi * bends) + drawSigned() * jitter / 2;
        // Grows with progress, so the bolt trembles more towards its end.
        const float shiver = drawSigned() * jitter / 8 * progress;
        const Vec2 next = i + 1 == segments ? to : from + (to - from) * along + Vec2(aside, shiver);
        placeSegment(first, i, joint, next);
        joint = next;

        if (!forks[i]) continue;
        const Vec2 tip{2 * reach * drawSigned(), -1.6f * reach * (0.5f + 0.5f * PU::getRandomF())};
        iterateThunder(progress, nextBranchFirst, branchSegments, joint, joint + tip);
        nextBranchFirst += branchSegments;
    }
}

void ThunderStorm::placeSegment(int first, int index, Vec2 from, Vec2 to) {
    const bool main = first == 0;
    const Vec2 step = to - from;
    Sprite* bolt = thunderBolts_[first + index];
    bolt->setPosition(from);
    bolt->setScaleX(step.length() / segmentLength());
    bolt->setRotation(rotationAlong({step.x, step.y}));
    bolt->setOpacity(main ? 255 : 200);
    bolt->setVisible(true);

    if (index % 2 != 0) return;
    // Every second segment has a backdrop. Branches start at even numbers, so 20, 26 and 32 map to
    // 10, 13 and 16 without sharing one.
    Sprite* backdrop = thunderBackdrops_[(first + index) / 2];
    backdrop->setPosition(from);
    backdrop->setOpacity(static_cast<float>(main ? 190 - 5 * index : 100));
    backdrop->setVisible(true);
}

// The first tenth of the picture overlaps the segment before.
float ThunderStorm::segmentLength() const {
    return std::max(0.9f * thunderBolts_[0]->getContentSize().width, 1.0f);
}

void ThunderStorm::hideBolt() {
    for (Sprite* bolt : thunderBolts_) bolt->setVisible(false);
    for (Sprite* backdrop : thunderBackdrops_) backdrop->setVisible(false);
}

void ThunderStorm::shadeBlocks(float darkness) {
    // Full darkness leaves 15 of 255, and 0 gives plain white, replacing whatever colour the block
    // had.
    const float level = 255 - 240 * darkness;
    for (const GameObject* object : engine_->getObjects()) {
        if (object && object->getObjectType() == OBJTYPE_BLOCK && object->getSprite()) {
            object->getSprite()->setColor({level, level, level});
        }
    }
}

}  // namespace aiora
