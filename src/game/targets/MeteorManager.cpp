/*
 * Launches meteors on three timers and keeps the stock they are drawn from. update() turns the
 * frame time into meteor time, which drives the timers, the gap between sounds and the burn-out of
 * the scenery's meteors. A due timer picks a scale and a starting point and calls retainMeteor(),
 * which takes a match off a free list. Meteors in play come back through their releaseObject();
 * those of the scenery are updated here and go back once they are finished.
 */
#include "game/targets/MeteorManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/round/RandomEngine.h"
#include "game/targets/Meteor.h"
#include "game/targets/MeteorExplosion.h"
#include "game/targets/MeteorForBackground.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kMeteorsOfEachScale = 2;
constexpr int kBackgroundMeteorsOfEachKind = 3;
constexpr float kSoundGap = 4;
constexpr float kBackgroundGap = 3;
const b2Vec2 kFallVelocity(42, -45);

// Where the meteors begin, on levels 1 to 5. The kids level has none.
constexpr std::array kFirstMeteorX{750.0f, 250.0f, 10.0f, 10.0f, 10.0f};

// Takes the first meteor that fits out of a free list; null when there is none.
template <typename T, typename Kind>
T* takeFree(std::vector<T*>& free, Kind kind, Kind (T::*kindOf)() const) {
    const auto found = std::ranges::find(free, kind, kindOf);
    if (found == free.end()) return nullptr;
    T* meteor = *found;
    // Erasing keeps the order of the rest, which matters because the scale of the front meteor
    // steers the next launch.
    free.erase(found);
    return meteor;
}

float jitter(int range) {
    return static_cast<float>(RandomEngine::randomIntS(0, range - 1));
}

}  // namespace

MeteorManager::MeteorManager(GameEngine* engine)
    : engine_(engine), explosions_(std::make_unique<MeteorExplosion>(engine)) {
    for (int i = 0; i < kMeteorsOfEachScale * kMeteorScaleCount; ++i) {
        // Stocks 2 * 5 = 10 meteors with the scales interleaved, so that neighbours in the free
        // list differ in scale.
        releaseMeteor(createMeteor(static_cast<MeteorScale>(i % kMeteorScaleCount)));
    }
    for (int i = 0; i < kBackgroundMeteorsOfEachKind * kBGMeteorScaleCount; ++i) {
        releaseBGMeteor(createMeteor(static_cast<BGMeteorScale>(i % kBGMeteorScaleCount)));
    }
}

// Defined here, where the meteor types are complete, as the unique_ptr members need that to delete
// them.
MeteorManager::~MeteorManager() = default;

Meteor* MeteorManager::createMeteor(MeteorScale scale) {
    return meteors_.emplace_back(std::make_unique<Meteor>(engine_, scale, this)).get();
}

MeteorForBackground* MeteorManager::createMeteor(BGMeteorScale kind) {
    return backgroundMeteors_.emplace_back(std::make_unique<MeteorForBackground>(this, kind)).get();
}

Meteor* MeteorManager::retainMeteor(MeteorScale scale, b2Vec2 position, b2Vec2 velocity, bool createIfMissing,
                                    bool playSound) {
    Meteor* meteor = takeFree(freeMeteors_, scale, &Meteor::getScale);
    if (!meteor && createIfMissing) meteor = createMeteor(scale);
    if (meteor) meteor->initObject(position, velocity, playSound);
    // Null only when no meteor of this scale is free and createIfMissing is false.
    return meteor;
}

MeteorForBackground* MeteorManager::retainMeteor(BGMeteorScale kind, Node* layer, Vec2 point, bool createIfMissing,
                                                 bool playSound) {
    MeteorForBackground* meteor = takeFree(freeBackgroundMeteors_, kind, &MeteorForBackground::getKind);
    if (!meteor && createIfMissing) meteor = createMeteor(kind);
    if (!meteor) return nullptr;
    meteor->initMeteor(point, layer, playSound);
    // Unlike a meteor in play, which adds itself to the engine's objects, this one gets its
    // updates through this list.
    flyingBackgroundMeteors_.push_back(meteor);
    return meteor;
}

void MeteorManager::releaseMeteor(Meteor* meteor) {
    freeMeteors_.push_back(meteor);
}

void MeteorManager::releaseBGMeteor(MeteorForBackground* meteor) {
    freeBackgroundMeteors_.push_back(meteor);
}

void MeteorManager::update(float dt) {
    const float time = meteorTime(dt);
    // A pause holds back new launches only; scenery meteors already in the air go on.
    if (time > 0 && !paused_) launchDueMeteors(time);
    updateBackgroundMeteors(time);
}

// The meteors' clock stands still until the player is far enough, and runs faster on each level.
float MeteorManager::meteorTime(float dt) const {
    const Level level = engine_->getCurrentLevel();
    // The level test comes first because it guards the index into kFirstMeteorX.
    if (!isPlayableLevel(level) || engine_->getPlayer()->getPosition().x <= kFirstMeteorX[level - LEVEL_1]) return 0;
    return dt * (0.75f * static_cast<float>(level) + 0.5f);
}

void MeteorManager::launchDueMeteors(float time) {
    if (soundCooldown_ > 0) soundCooldown_ -= time;
    // Shrinks from 0.95 towards 0 as the player gets on. At x = 0 the gaps below are 10.5 and
    // 18.7; at 50000 calm is 0.35 and they are 4.5 and 9.1. They stay above 1 and 3.5, all in
    // meteor time.
    const float calm = 0.95f * std::exp(-engine_->getPlayer()->getPosition().x / 50000);

    if ((smallTimer_ -= time) <= 0) {
        launch(suggestNextSmallMeteorScale());
        // Set afresh even if no meteor was free, so a missed launch is not made up for.
        smallTimer_ = 10 * calm + 1;
    }
    if ((bigTimer_ -= time) <= 0) {
        launch(suggestNextBigMeteorScale());
        bigTimer_ = 16 * calm + 3.5f;
    }
    if ((backgroundTimer_ -= time) <= 0) {
        launchInBackground();
        backgroundTimer_ = kBackgroundGap;
    }
}

void MeteorManager::launch(MeteorScale scale) {
    retainMeteor(scale, suggestNextStartingPosition(), kFallVelocity, false, takeTurnToSound());
}

void MeteorManager::launchInBackground() {
    const BGMeteorScale kind = suggestNextStartingLayer();
    Node* layer = engine_->getGameScene()->getParallaxLayer(kind);
    retainMeteor(kind, layer, suggestNextStartingPosition(layer), false, takeTurnToSound());
}

void MeteorManager::updateBackgroundMeteors(float time) {
    for (MeteorForBackground* meteor : flyingBackgroundMeteors_) {
        meteor->update(time);
        // The meteor leaves the flying list only after the loop, since erasing here would upset
        // the iteration.
        if (meteor->canBeRemoved()) releaseBGMeteor(meteor);
    }
    std::erase_if(flyingBackgroundMeteors_, [](const MeteorForBackground* meteor) { return meteor->canBeRemoved(); });
}

bool MeteorManager::takeTurnToSound() {
    if (soundCooldown_ > 0) return false;
    soundCooldown_ = kSoundGap;
    return true;
}

void MeteorManager::playDistantSound(float volume) const {
    const SoundEnum sound = jitter(2) == 0 ? SOUND_METEORIITTI_KAUKANA : SOUND_METEORIITTI_KAUKANA_02;
    engine_->getAudio()->playSound(sound, volume, 0.9f + jitter(100) / 100 * 0.2f);
}

MeteorScale MeteorManager::suggestNextSmallMeteorScale() const {
    if (freeMeteors_.empty()) return static_cast<MeteorScale>(RandomEngine::randomIntS(METEOR_TINY, METEOR_SMALL));
    const MeteorScale first = freeMeteors_.front()->getScale();
    // With a big one in front METEOR_TINY is asked for, and the launch comes to nothing if none is
    // free.
    return first < METEOR_BIG ? first : METEOR_TINY;
}

MeteorScale MeteorManager::suggestNextBigMeteorScale() const {
    if (freeMeteors_.empty()) return static_cast<MeteorScale>(RandomEngine::randomIntS(METEOR_BIG, METEOR_GIANT));
    return std::max(freeMeteors_.front()->getScale(), METEOR_BIG);
}

// Behind and above the player, leading by one second of flight.
b2Vec2 MeteorManager::suggestNextStartingPosition() const {
    const Player& player = *engine_->getPlayer();
    // At kFallVelocity a drop of 80 takes 1.78 s and covers about 75 across, so without jitter the
    // meteor comes down some 5 behind a player who stands still.
    return player.getPosition() + b2Vec2{-80 + player.getVelocity().x + jitter(10), 80 + jitter(10)};
}

BGMeteorScale MeteorManager::suggestNextStartingLayer() {
    // Begins at -1, so the first pick is open; after that the same layer never comes twice
    // running.
    const int previous = lastLayer_;
    while (lastLayer_ == previous) lastLayer_ = RandomEngine::randomIntS(0, kBGMeteorScaleCount - 1);
    return static_cast<BGMeteorScale>(lastLayer_);
}

Vec2 MeteorManager::suggestNextStartingPosition(const Node* layer) const {
    const auto [width, height] = winSize();
    // Left of the screen and above it, then moved into the layer's own coordinates. On a width of
    // 1200, x lies between -360 and about -420 before that shift.
    return Vec2(-0.3f * width - jitter(static_cast<int>(width)) / 20, 1.8f * height) - layer->getPosition();
}

}  // namespace aiora
