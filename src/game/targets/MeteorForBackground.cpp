/*
 * Moves a scenery meteor down its parallax layer, bursts it at a set height and lets its smoke
 * thin out. An action carries the sprite, and update() makes the trail follow it until the height
 * is reached. After explode() the hidden sprite goes on moving to steer the smoke, while the fire
 * stays where the burst was. When the timer runs out, cleanUp() takes everything off the layer,
 * and Finished tells the manager that the meteor can be used again.
 */
#include "game/targets/MeteorForBackground.h"

#include <array>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/scenery/BackgroundEngine.h"
#include "game/targets/MeteorExplosion.h"
#include "game/targets/MeteorManager.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kFireZ = 1;
constexpr int kSmokeZ = 0;
constexpr float kBurnOutSeconds = 5;

// The further away, the smaller, slower and quieter.
struct Depth {
    ParallaxEnum row;
    float spriteScale, fireScale, smokeScale;
    float smokePerSecond, smokeLife, smokeLifeVariance, smokeDrift;
    float crossingSeconds, volume, explosionSize;
};

// By BGMeteorScale.
constexpr std::array kDepths{
    Depth{PARALLAX_TREE_LINE, 0.01f, 0.0175f, 0.0175f, 40, 0.75f, 0.25f, 1.8f, 2, 0.8f, 1},
    Depth{PARALLAX_MOUNTAINS_FRONT, 0.007f, 0.0125f, 0.0125f * 1.25f, 40, 0.75f, 0.25f, 1.65f / 1.25f, 3, 0.6f, 0.75f},
    Depth{PARALLAX_MOUNTAINS, 0.005f, 0.009f, 0.006f * 1.25f, 60, 0.5f, 0.1f, 2.65f / 1.25f, 4, 0.4f, 0.5f},
};

const Camera& cameraOf(const MeteorManager* manager) {
    return *manager->getGameEngine()->getCamera();
}

MeteorTrail::Look trailLook(const Depth& depth, float cameraScale) {
    const float spread = 0.75f * cameraScale;
    // In every row the smoke's rate times life comes to its particle count of 30: 40 * 0.75 for
    // the nearer two, 60 * 0.5 for the furthest.
    return {.fire = {30, 30, 1, spread, cameraScale * depth.fireScale},
            .smoke = {30, depth.smokePerSecond, depth.smokeLife, spread, cameraScale * depth.smokeScale * 1.75f},
            .fireRotation = -15,
            .smokeLifeVariance = depth.smokeLifeVariance};
}

}  // namespace

MeteorForBackground::MeteorForBackground(MeteorManager* manager, BGMeteorScale kind)
    : manager_(manager),
      kind_(kind),
      sprite_(Sprite::create("cartoonfire2.png")),
      trail_(trailLook(kDepths[kind], cameraOf(manager).getScale())) {
    sprite_->setScale(cameraOf(manager).getScale() * kDepths[kind].spriteScale);
}

void MeteorForBackground::initMeteor(Vec2 point, Node* layer, bool playSound) {
    const Depth& depth = kDepths[kind_];
    const Camera& camera = cameraOf(manager_);
    layer_ = layer;
    layer_->addChild(sprite_);
    // explode() hid it at the end of the last flight.
    sprite_->setVisible(true);
    sprite_->setPosition(point);
    const Vec2 crossing(2 * winSize().width, -2 * winSize().height);
    // Repeats so that the meteor can't come to rest before its target height. On a width of 1200
    // the nearest kind moves 2400 / 2 = 1200 points a second to the right.
    sprite_->runAction(act::repeatForever(act::moveBy(depth.crossingSeconds, crossing)));

    const float reach = camera.getZoom() < 0.8f ? 1.9f : 1;
    trail_.start(layer_, kFireZ, kSmokeZ);
    // Up and to the left, against the flight; at reach 1 the nearest kind gets about (-1168, 658).
    trail_.setSmokeDrift(Vec2(-1136, 640) * (reach / 1.75f * depth.smokeDrift));

    const float rowHeight = BackgroundEngine::getInitialBackgroundHeight(depth.row);
    targetHeight_ = camera.transformWithoutCameraTranslation({0, 32 - rowHeight}).y;
    state_ = State::Flying;
    // Puts the trail on the sprite at once, without waiting for the manager's next update.
    update(0);
    if (playSound) manager_->playDistantSound(depth.volume);
}

void MeteorForBackground::update(float dt) {
    if (state_ == State::Flying) {
        trail_.moveTo(sprite_->getPosition());
        if (sprite_->getPositionY() <= targetHeight_) explode();
    } else if (state_ == State::Exploded) {
        // The last of the smoke keeps its course, or its drift would blow it back up the sky.
        trail_.moveSmokeTo(sprite_->getPosition());
        // Counts the time the manager passes in, which is the meteors' clock and not plain
        // seconds.
        timer_ -= dt;
        if (timer_ <= 0) cleanUp();
    }
}

void MeteorForBackground::explode() {
    manager_->getExplosionManager()->initExplosionToLayer(trail_.getPosition(), layer_, kDepths[kind_].explosionSize);
    state_ = State::Exploded;
    timer_ = kBurnOutSeconds;
    sprite_->setVisible(false);
    trail_.stop();
}

void MeteorForBackground::cleanUp() {
    sprite_->removeFromParent();
    trail_.remove();
    state_ = State::Finished;
}

}  // namespace aiora
