/*
 * Flies a saucer that trails ghosts of itself and hums when it is near the view. init settles the
 * pattern, the base position and the body, then calls createTrail, which copies the finished
 * sprite's scale and colour and so must come last. Each update records the position in a ring
 * buffer and applies the force that move answers. The ghosts exist only between init and release,
 * and update uses them unchecked, so it must not run outside that span.
 */
#include "game/targets/Ufo.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/Loader.h"
#include "game/PoolManager.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kPriority = 40;
constexpr int kUfoZ = -1;
constexpr int kTrailZ = -2;
constexpr float kHumSeconds = 1.65f;
constexpr float kCeilingAboveBase = 305;

// By pattern.
constexpr std::array UFO_COLOURS{Color(255, 210, 180), Color(220, 255, 150), Color(180, 220, 255), Color(255, 255, 255),
                                 Color(255, 255, 200)};

void copyFrame(const Sprite& from, Sprite& to) {
    to.setFrame({from.getTexture(), from.getTextureRect()});
}

}  // namespace

Ufo::Ufo(GameEngine* engine) : TargetObject(engine, kPriority) {
    syncScale_ = false;
    cullByExtents_ = true;
    spriteOversize_ = 1.2f;
}

void Ufo::init(b2Vec2 position) {
    RandomEngine& random = *engine_->getRandomEngine();
    // Takes the larger of each coordinate: a start at (50, 40) gives a base of (120, 100), while
    // the body still starts at (50, 40).
    base_ = b2Max(position, b2Vec2(120, 100));
    phase_ = Phase::Start;
    amp_ = random.randomFloat(0.7f, 1.5f);
    const int pattern = random.randomInt(0, 4);
    pattern_ = static_cast<Pattern>(pattern);
    // The patterns that dive need room below them.
    if (pattern_ != Pattern::Green && pattern_ != Pattern::Yellow) base_.y = std::max(base_.y, 150 * amp_);

    TargetObject::init(60, position, {3.8f, 1.9f}, b2_dynamicBody, "ufoframe1.png", kUfoZ, {});
    body_->SetFixedRotation(true);
    body_->SetLinearVelocity({2, 0});
    sprite_->runAction(act::repeatForever(act::animate(engine_->getLoader()->getUfoAnimation())));
    sprite_->setColor(UFO_COLOURS[pattern]);
    createTrail();
}

void Ufo::createTrail() {
    for (int i = 0; i < kTrailLength; ++i) {
        Sprite* ghost = Sprite::create("ufoframe3.png");
        const float shrink = static_cast<float>(kTrailLength - i) * 0.12f;
        // Ghost 0 shrinks the most. The floor of 0 keeps a small scale from turning negative,
        // which would mirror the picture.
        ghost->setScale(std::max(0.0f, sprite_->getScaleX() - shrink), std::max(0.0f, sprite_->getScaleY() - shrink));
        ghost->setColor(sprite_->getColor());
        ghost->setOpacity(15 * static_cast<float>(i + 1));
        ghost->setVisible(false);
        engine_->addChildNode(ghost, kTrailZ);
        trail_[i] = ghost;
    }
    // Overwrites the whole ring, so that no ghost appears where an earlier flight ended.
    trailPositions_.fill(getPosition());
    newest_ = 0;
}

void Ufo::releaseObject() {
    engine_->getPoolManager()->ufos().releaseObject(this);
}

void Ufo::release() {
    TargetObject::release();
    for (auto& ghost : trail_) {
        if (ghost) ghost->removeFromParent();
        ghost.reset();
    }
}

void Ufo::update(float dt) {
    TargetObject::update(dt);
    for (const auto& ghost : trail_) ghost->setVisible(sprite_->isVisible());
    if (sprite_->isVisible()) {
        hum(dt);
        updateTrail();
    }
    // Runs while the saucer is hidden too, so the ghosts sit on its real path when it comes back
    // into view.
    newest_ = (newest_ + 1) % kTrailLength;
    trailPositions_[newest_] = getPosition();

    b2Vec2 force = move();
    if (getPosition().y > base_.y + kCeilingAboveBase) force.y -= 2000;
    body_->ApplyForceToCenter(force, true);
}

// The faintest ghost sits on the oldest position.
void Ufo::updateTrail() {
    for (int i = 0; i < kTrailLength; ++i) {
        // The slot after newest_ is the next to be overwritten, so it holds the oldest position.
        // Ghost 0 takes it, and the last ghost takes newest_ itself.
        trail_[i]->setPosition(camera().transform(trailPositions_[(newest_ + i + 1) % kTrailLength]));
        copyFrame(*trail_[(i + 1) % kTrailLength], *trail_[i]);
    }
    copyFrame(*sprite_, *trail_[newest_]);
}

void Ufo::hum(float dt) {
    humTimer_ += dt;
    if (humTimer_ < kHumSeconds) return;
    humTimer_ = 0;

    const b2Vec2 offset = getPosition() - camera().getCameraLocation();
    const b2Vec2 view = camera().getCameraSizeHalf();
    // Measured in half views, so 1 is the edge of the view straight to the side. Volume is full up
    // to 1, 0.5 at 1.5 and gone at 2.
    const float distance = b2Vec2(offset.x / view.x, offset.y / view.y).Length();
    if (distance < 2) engine_->getAudio()->playSound(SOUND_UFO, std::min(1.0f, 2 - distance), 1.3f - 0.25f * distance);
}

bool Ufo::isRemoved() {
    return isOutsideScreenX_FromLeft_WithMargin(3);
}

}  // namespace aiora
