#include "game/round/GameCamera.h"

#include <algorithm>

#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "ui/PU.h"

namespace aiora {
namespace {

constexpr float kRiseSeconds = 1.4f;
// The character stays this far left of the centre, so that the player sees what is coming.
constexpr float kLookAhead = 6.5f;
// How far below the character the opening begins, and the lowest line that the view may show.
constexpr float CAMERA_RISE_AMOUNT = 40;
constexpr float GROUND_LEVEL = -2;
// Below this zoom the view is tall enough to need a shorter rise and a higher floor.
constexpr float kTallViewZoom = 0.85f;
constexpr float kTallViewRiseAmount = 35;
constexpr float kTallViewGroundLevel = -1.16f;

// Overshooting the target makes the camera run a little ahead of a fast character.
float lead(float target, float current) {
    return target + (target - current) / 5;
}

}  // namespace

GameCamera::GameCamera(GameEngine* engine, engine::Size windowSize)
    : Camera(windowSize),
      engine_(engine),
      riseAmount_(getZoom() < kTallViewZoom ? kTallViewRiseAmount : CAMERA_RISE_AMOUNT),
      groundLevel_(getZoom() < kTallViewZoom ? kTallViewGroundLevel : GROUND_LEVEL) {}

void GameCamera::update(float dt) {
    Player* player = engine_->getPlayer();
    if (intro_) {
        playIntro(player->getPosition(), dt);
    } else if (player->isAlive()) {
        follow(player->getPosition());
    }
}

void GameCamera::forceSkipCameraMovement() {
    endIntro();
    location_ = engine_->getPlayer()->getPosition();
}

void GameCamera::playIntro(b2Vec2 character, float dt) {
    introTime_ -= dt;
    if (introTime_ < 0) {
        endIntro();
        return;
    }
    const float risen = introTime_ < kRiseSeconds ? PU::easeInOut((kRiseSeconds - introTime_) / kRiseSeconds) : 0;
    location_.y = character.y - riseAmount_ + risen * riseAmount_;
    panTo(character.x);
}

void GameCamera::endIntro() {
    intro_ = false;
    engine_->cameraFinishedTutorial(false);
}

void GameCamera::follow(b2Vec2 character) {
    location_.y = std::max(lead(character.y, location_.y), getCameraSizeHalf().y + groundLevel_);
    panTo(character.x + kLookAhead);
}

void GameCamera::panTo(float targetX) {
    location_.x = std::max(lead(targetX, location_.x), getCameraSizeHalf().x);
}

}  // namespace aiora
