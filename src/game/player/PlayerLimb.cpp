#include "game/player/PlayerLimb.h"

#include "game/player/Player.h"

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

void PlayerLimb::update(float dt) {
    GameObject::update(dt);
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
