/*
 * Steers the pet with velocities set directly on its body, by its distance from a goal that is the
 * player's position plus a wandering offset. Close to the goal it hovers, far from it it chases,
 * and in between it matches a slow player's pace or simply coasts beside a fast one. The bands
 * widen with sizeFactor_, so a large pet keeps looser company. The velocity that comes out of this
 * also sets the lean and the wing beat.
 */
#include "game/player/PetInGame.h"

#include <algorithm>
#include <cmath>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "game/Vectors.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "model/Pet.h"

namespace aiora {
namespace {

constexpr int kPetZ = 12;
// Left of this the player is still on the starting arch, and the pet only flutters.
constexpr float kStartX = 10;
const b2Vec2 kFlutter(0.5f, 0.5f);
constexpr Material kPetMaterial{.density = 0.4f, .friction = 0.5f, .restitution = 0.1f};

float changePetSpeedDelta(float speed, float wanted, float maxChange) {
    // A speed of 4 with 10 wanted and a change of 1 gives 5, so the pet never jumps to a new
    // speed.
    return std::clamp(wanted, speed - maxChange, speed + maxChange);
}

}  // namespace

PetInGame::PetInGame(GameEngine* engine, Player* player) : GameObject(engine), player_(player) {}

void PetInGame::init() {
    pet_ = engine_->getSettings()->getPet();
    petScale_ = pet_->getScaleInGame();
    // Scales up to 1 give a factor of 1, and a scale of 3 gives 1.3.
    sizeFactor_ = std::max(0.0f, petScale_ - 1) * 0.15f + 1;
    // The starting point is taken from the player's rope hand, so the ragdoll must be built before
    // the pet.
    GameObject::init(100, player_->getRopeLocation() + sizeFactor_ * b2Vec2(1, 3.5f), {petScale_, petScale_},
                     b2_dynamicBody, pet_->getTexture() + ".png", kPetZ, kPetMaterial);
}

void PetInGame::update(float dt) {
    setPos();
    wander(dt);

    const b2Vec2 goal = player_->getPosition() + offset_;
    const float distance = b2Distance(goal, getPosition());
    b2Vec2 heading = getVelocity();
    if (distance < 2 * sizeFactor_) {
        hover(goal, dt);
    } else if (distance > 3.5f * sizeFactor_) {
        heading = chase(goal);
    } else if (player_->getVelocity().Length() < 6) {
        keepPace(goal);
    }
    pose(heading, dt);
}

void PetInGame::wander(float dt) {
    wanderTimer_ -= dt;
    // The timer starts at zero, so the first update already picks an offset.
    if (wanderTimer_ >= 0) return;
    wanderTimer_ = RandomEngine::randomFloatS(8, 12);
    offset_.y = RandomEngine::randomFloatS(3, 6);
    offset_.x = RandomEngine::randomFloatS(-1, 3);
}

void PetInGame::hover(b2Vec2 goal, float dt) {
    if (goal.x < kStartX) {
        setPetSpeedWithDelta(kFlutter, 1);
    } else if (isBig()) {
        setPetSpeedWithDelta(player_->getVelocity() + b2Vec2(2, 2), 1);
    } else {
        // A small pet gets no target speed here, only a steady pull back and up, which carries it
        // out of the hover band again.
        body_->SetLinearVelocity(getVelocity() + dt * b2Vec2(-2, 4));
    }
}

void PetInGame::keepPace(b2Vec2 goal) {
    if (goal.x < kStartX) {
        setPetSpeedWithDelta(kFlutter, 1);
        return;
    }
    b2Vec2 pace = player_->getVelocity();
    // A big pet gains on the player until it is its own scale ahead of the goal.
    if (isBig() && getPosition().x < goal.x + petScale_) pace.x += 2;
    setPetSpeedWithDelta(pace, 5);
}

b2Vec2 PetInGame::chase(b2Vec2 goal) {
    // update calls this only beyond 3.5 m, so the vector has a length and a direction.
    const b2Vec2 toGoal = goal - getPosition();
    const float effort = std::clamp(player_->getVelocity().Length() / 2, 1.0f, 5.0f);
    // With the player at speed 6 the effort is 3, and at 10 m from the goal the push is 0.15 * 3 *
    // 4 = 1.8 per update.
    b2Vec2 push = 0.15f * effort * std::max(1.0f, toGoal.Length() - 6) * unit(toGoal);

    if (isBig()) {
        const float lead = getPosition().x - goal.x - petScale_;
        // Between leads of 3 and 10 the flag keeps its value, so the extra push does not flicker
        // on and off around one limit.
        if (lead < 3) catchUp_ = true;
        if (lead > 10) catchUp_ = false;
    }
    if (catchUp_) push.x += 2;

    const b2Vec2 wanted = getVelocity() + push;
    if (hasComponentAbove(wanted, 0.1f)) {
        // The 5 per cent loss bounds the speed: under a steady push it settles at 19 times that
        // push.
        body_->SetLinearVelocity(0.95f * wanted);
        return getVelocity();
    }
    if (hasComponentAbove(getVelocity(), 0.01f)) body_->SetLinearVelocity(0.9f * getVelocity());
    return wanted;
}

void PetInGame::setPetSpeedWithDelta(b2Vec2 velocity, float maxChange) {
    const auto [x, y] = getVelocity();
    body_->SetLinearVelocity(
        {changePetSpeedDelta(x, velocity.x, maxChange), changePetSpeedDelta(y, velocity.y, maxChange)});
}

// The faster it flies, the more it leans and the quicker it flaps.
void PetInGame::pose(b2Vec2 velocity, float dt) {
    sprite_->setRotation(engine::toDegrees(std::clamp(velocity.x * 0.02f, -0.2f, 0.5f)));

    const float slowdown = pet_->getAnimSpeedSlowdownRatio();
    // With a slowdown of 1, a pet at rest takes 0.8 s per cycle, one at speed 10 takes 0.5 s, and
    // from 12 up it stays at 0.4 s.
    const float cycle =
        std::clamp(slowdown * (1 - velocity.Length() / 20), 0.4f * slowdown, std::min(0.8f * slowdown, 1.3f));
    wingPhase_ = std::fmod(wingPhase_ + dt / cycle, 1.0f);

    const auto& frames = pet_->getAnimation()->frames;
    // At phase 0.5, eight frames give frame 4. The remainder guards against rounding up to one
    // past the end.
    sprite_->setFrame(frames[static_cast<std::size_t>(wingPhase_ * static_cast<float>(frames.size())) % frames.size()]);
}

}  // namespace aiora
