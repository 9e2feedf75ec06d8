/*
 * Keeps one limb of the ragdoll drawn and reports its accidents to the player. Each update moves
 * the limb first and then copies its sprite's state to the overlay, if there is one. Low height
 * and deadly contacts both end in calls to the player, who holds the state of life and splashes.
 */
#include "game/player/PlayerLimb.h"

#include "engine/scene/Sprite.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"

namespace aiora {
namespace {

// The waves are drawn this far above the ground.
constexpr float kWaterHeight = 3;

}  // namespace

PlayerLimb::PlayerLimb(GameEngine* engine, Player* player, bool vital)
    : GameObject(engine), player_(player), vital_(vital) {}

void PlayerLimb::init(b2Vec2 position, b2Vec2 halfSize, b2BodyType type, const std::string& texture, int z,
                      Material material) {
    GameObject::init(5, position, halfSize, type, texture, z, material);
}

PlayerLimb::~PlayerLimb() {
    PlayerLimb::release();
}

void PlayerLimb::showOverlay(const std::string& texture, int z) {
    overlay_ = engine::Sprite::create(texture);
    engine_->addChildNode(overlay_, z);
    syncOverlay();
}

void PlayerLimb::setVisible(bool visible) {
    sprite_->setVisible(visible);
    if (overlay_) overlay_->setVisible(visible);
}

void PlayerLimb::release() {
    if (overlay_) overlay_->removeFromParent();
    // Clearing the reference lets release run again, as from the destructor, without touching the
    // overlay twice.
    overlay_.reset();
    GameObject::release();
}

void PlayerLimb::syncOverlay() {
    if (!overlay_) return;
    overlay_->setPosition(sprite_->getPosition());
    overlay_->setRotation(sprite_->getRotation());
    // Matches the drawn sizes even if the pictures differ: 40 wide at scale 0.5 shows 20, so an
    // overlay 80 wide gets 0.25.
    overlay_->setScaleX(sprite_->getScaleX() * sprite_->getContentSize().width / overlay_->getContentSize().width);
    overlay_->setScaleY(sprite_->getScaleY() * sprite_->getContentSize().height / overlay_->getContentSize().height);
    overlay_->setVisible(sprite_->isVisible());
}

void PlayerLimb::update(float dt) {
    GameObject::update(dt);
    syncOverlay();
    // Repeats at every update while the limb stays this low.
    if (getPosition().y < kWaterHeight) player_->splashWater(this);
}

void PlayerLimb::contactEvent(b2Fixture* other) {
    const GameObject* object = of(other);
    if (!object || !object->getKillsOnContact()) return;
    if (vital_) {
        player_->die();
    } else {
        player_->splashWater(this);
    }
}

}  // namespace aiora
