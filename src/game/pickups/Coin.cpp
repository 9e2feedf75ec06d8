/*
 * Runs a coin from placement to collection. A contact only marks the coin and credits its value;
 * the next isRemoved() then leaves the burst and the label and reports the coin as gone. The
 * sparkle is a separate node beside the coin's sprite, so it has to be moved, hidden and kept in
 * step by hand. Coins return to a pool, and init() resets what the last use left behind.
 */
#include "game/pickups/Coin.h"

#include <box2d/b2_fixture.h>

#include <array>

#include "app/BuildVersion.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/PoolManager.h"
#include "game/Vectors.h"
#include "game/pickups/CoinEffect.h"
#include "game/pickups/CoinValueManager.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "ui/Motion.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kCoinZ = 10;
constexpr int kSparkleZ = 11;
constexpr float kMagnetPull = 170;

struct CoinKind {
    const char* picture;
    float halfSize;
    int value;
};

// By CoinType.
constexpr std::array kCoinKinds{
    CoinKind{"coins/raha1_128.png", 1.55f, 1},      CoinKind{"coins/raha_palmu128.png", 1.6f, 2},
    CoinKind{"coins/raha_pylvas128.png", 1.65f, 3}, CoinKind{"coins/raha_talo128.png", 1.7f, 5},
    CoinKind{"coins/raha2_128.png", 1.75f, 10},
};

// From 0 up to just below the given seconds, in hundredths: 5 gives 0 to 4.99.
float hundredthsBelow(int seconds) {
    return static_cast<float>(RandomEngine::randomIntS(0, seconds * 100 - 1)) / 100;
}

// A random whole offset around the centre: a length of 128 gives -64 to 63.
float offsetWithin(float length) {
    const int whole = static_cast<int>(length);
    const int offset = RandomEngine::randomIntS(0, whole - 1) - whole / 2;
    return static_cast<float>(offset);
}

// Takes the value after the money ratio, so a coin of 3 at a ratio of 2 counts as 6 and gets size
// 1.
float burstSize(int value) {
    if (value < 3) return 0.5f;
    return value < 8 ? 1 : 1.2f;
}

}  // namespace

Coin::Coin(GameEngine* engine) : GameObject(engine) {
    syncScale_ = false;
    cullByExtents_ = true;
}

void Coin::init(b2Vec2 position, CoinType type) {
    const CoinKind& kind = kCoinKinds[type];
    collected_ = false;
    value_ = kind.value * BuildVersion::getMoneyRatio();
    GameObject::init(1.2f, position, {kind.halfSize, kind.halfSize}, b2_kinematicBody, kind.picture, kCoinZ, {});
    // Read before the pulse starts to change the scale; the sparkle grows towards a multiple of
    // this steady size.
    restingScale_ = sprite_->getScale();
    startPulse();
    initSparkle();
}

// Both targets are worked out now from the resting scale, so the pulse swings around it and does
// not creep over time.
void Coin::startPulse() {
    const auto swell = [&](float by) {
        return act::scaleTo(0.6f, sprite_->getScaleX() + by, sprite_->getScaleY() + by);
    };
    const float amount = 0.003f * camera().getScale();
    sprite_->runAction(act::repeatForever(smooth(act::sequence({swell(amount), swell(-amount)}))));
}

void Coin::initSparkle() {
    // A reused coin still has its star in the scene; only a new coin creates one.
    if (!sparkle_) {
        sparkle_ = Sprite::create("sparklingstar.png");
        sparkle_->setVisible(false);
        engine_->addChildNode(sparkle_, kSparkleZ);
    }
    const Size star = sparkle_->getContentSize();
    sparkleOffset_ = Vec2{offsetWithin(star.width), offsetWithin(star.height)} * (camera().getScale() * 0.07f);
    // A random first wait keeps coins placed together from sparkling in unison.
    sparkleTimer_ = hundredthsBelow(5);
}

void Coin::releaseObject() {
    hideSparkle();
    engine_->getPoolManager()->coins().releaseObject(this);
}

void Coin::update(float dt) {
    GameObject::update(dt);
    if (!collected_) updateSparkle(dt);
    drift();
}

void Coin::updateSparkle(float dt) {
    // The timer runs on while the coin is hidden, so a coin that comes back with its time up
    // sparkles at once.
    sparkleTimer_ -= dt;
    // A hidden coin's sprite stays where it left the view, and the sparkle would hang there.
    if (!sprite_->isVisible()) {
        sparkle_->setVisible(false);
        return;
    }
    sparkle_->setPosition(sprite_->getPosition() + sparkleOffset_);
    if (sparkleTimer_ > 0) return;

    // The next sparkle follows in 2 to 5.99 s, which leaves the one-second fade time to finish.
    sparkleTimer_ = 2 + hundredthsBelow(4);
    sparkle_->stopAllActions();
    sparkle_->setVisible(true);
    sparkle_->setScale(sprite_->getScale() * 0.1f);
    sparkle_->runAction(act::easeIn(act::fadeOut(1), 2));
    sparkle_->runAction(act::scaleTo(1, 4 * restingScale_));
}

void Coin::hideSparkle() {
    sparkle_->stopAllActions();
    sparkle_->setVisible(false);
}

// The pull falls with the square of the distance: at 10 it adds 1.7 to the velocity in each
// update, at 50 only 0.068. The damping is per update too, not scaled by dt.
void Coin::drift() {
    b2Vec2 velocity = getVelocity();
    if (engine_->isMagnet()) {
        b2Vec2 toPlayer = engine_->getPlayer()->getPosition() - getPosition();
        const float distance = toPlayer.Normalize();
        // At distance zero there is no direction to pull in, and the division would fail.
        if (distance > 0) velocity += kMagnetPull / (distance * distance) * toPlayer;
    }
    if (hasComponentAbove(velocity, 0.1f)) {
        body_->SetLinearVelocity(0.95f * velocity);
    } else if (hasComponentAbove(getVelocity(), 0.01f)) {
        body_->SetLinearVelocity(0.9f * getVelocity());
    }
}

void Coin::contactEvent(b2Fixture* other) {
    // The player and the pet can both touch the coin before it is removed; only the first contact
    // pays.
    if (collected_) return;
    collected_ = true;
    const bool byPet = other->GetFilterData().categoryBits == CAT_PET;
    engine_->getPlayer()->coinCollectedPlaySound();
    engine_->addCoin(value_, byPet ? COIN_SOURCE_PET : COIN_SOURCE_PLAYER);
}

bool Coin::isRemoved() {
    if (!collected_) return isOutsideScreenX_FromLeft();
    leaveEffects();
    return true;
}

// Called from isRemoved(), not from the contact, because the burst needs a body and Box2D creates
// none during a step. Each call leaves another burst, so a collected coin should be asked only
// once.
void Coin::leaveEffects() {
    CoinEffect* burst = engine_->getPoolManager()->coinEffects().getObject(engine_);
    burst->init(getPosition(), burstSize(value_));
    engine_->addObject(burst);
    if (value_ > 1) engine_->getCoinEffectEngine()->showEffect(value_, getPosition());
}

}  // namespace aiora
