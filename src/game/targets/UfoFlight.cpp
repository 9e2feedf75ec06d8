/*
 * Works out the force that steers the flyer in one step, with a small state machine for each
 * flight pattern. move() picks the method by pattern_, and the methods share phase_, which each of
 * them reads in its own way. Distances are measured from base_, and amp_ stretches most of them.
 * The methods also set the body's velocity directly, at the start and near the floor, so a call
 * changes the flight as well as answering a force.
 */
#include <box2d/b2_world.h>

#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/targets/Ufo.h"

namespace aiora {
namespace {

// Every pattern keeps above this height.
constexpr float kFloor = 20;
constexpr float kThrust = 800;

// -1 past the upper bound, 1 past the lower one, else 0: the way back between them.
float backInside(float value, float centre, float range) {
    // With centre 100 and range 80, 15 gives 1 and 185 gives -1, while the bounds 20 and 180
    // themselves still give 0.
    if (value < centre - range) return 1;
    return value > centre + range ? -1.0f : 0.0f;
}

}  // namespace

// Gravity pulls towards negative y, so the minus sign turns this into the upward force that
// balances it.
float Ufo::weight() const {
    return -engine_->getWorld()->GetGravity().y * body_->GetMass();
}

b2Vec2 Ufo::move() {
    switch (pattern_) {
        case Pattern::Red: return moveUfoRed();
        case Pattern::Green: return moveUfoGreen();
        case Pattern::Blue: return moveUfoBlue();
        case Pattern::White: return moveUfoOriginal();
        case Pattern::Yellow: break;
    }
    return moveUfoYellow();
}

// Falls towards a point, and swerves around it once near.
b2Vec2 Ufo::moveUfoRed() {
    if (getPosition().y < kFloor) body_->SetLinearVelocity({getVelocity().x, 0});
    if (phase_ == Phase::Start) {
        target_ = base_ + b2Vec2(10, 10);
        body_->SetLinearVelocity({-20, -20});
        phase_ = Phase::Outward;
        return {0, 0};
    }
    const b2Vec2 toTarget = target_ - getPosition();
    // Far away the pull grows with the distance: with amp_ 1, an offset of (40, 30) is 50 long and
    // gives (800, 600). Nearer than 30 the parts are swapped, so (20, 5) gives (100, 400) and
    // bends the path instead of drawing it straight in.
    b2Vec2 force = 20 * (toTarget.Length() > 30 * amp_ ? toTarget : b2Vec2(toTarget.y, toTarget.x));
    // A downward force gets no weight added, so gravity helps the dive.
    if (force.y > 0) force.y += weight();
    return force;
}

// Shuttles to the right and back.
b2Vec2 Ufo::moveUfoGreen() {
    const auto [x, y] = getPosition();
    const float speed = getVelocity().x;
    if (y < kFloor || x < 10) body_->SetLinearVelocity({speed, 0});
    // Overrides whatever phase was running, so that the push below points right again.
    if (x < 10) phase_ = Phase::Outward;

    float push = 0;
    switch (phase_) {
        case Phase::Start:
            // The first leg goes left, which is why the next phase is Homeward and not Outward.
            body_->SetLinearVelocity({-20, 0});
            phase_ = Phase::Homeward;
            break;
        case Phase::Outward:
            if (x > base_.x + 50 * amp_) phase_ = Phase::TurningBack;
            // Full thrust works up to a speed of 5.1, then a light push takes over.
            push = speed <= 5.1f ? kThrust : 100;
            break;
        case Phase::TurningBack:
            // The turn brakes and reverses in one go: the thrust stays on until the speed has
            // passed from rightward to 50 leftward.
            push = speed > -50 ? -kThrust : 0;
            if (speed <= -50) phase_ = Phase::Homeward;
            break;
        case Phase::Homeward:
            // The fixed limit of 20 matters for a base near the left edge: with base_.x 60 and
            // amp_ 1 the other limit would be 10.
            if (x < base_.x - 50 * amp_ || x < 20) phase_ = Phase::TurningOut;
            push = speed >= 5.1f ? -kThrust : -100;
            break;
        case Phase::TurningOut:
            push = speed < 50 ? kThrust : 0;
            if (speed >= 50) phase_ = Phase::Outward;
            break;
    }

    // The bare weight holds the height. With base_.y 60, extra lift starts below 55 and a downward
    // pull above 85; between them nothing corrects it.
    float lift = weight();
    if (y < base_.y - 5) lift += 200;
    if (y > base_.y + 25) lift -= 100;
    return {push, lift};
}

// Shuttles down and back up.
b2Vec2 Ufo::moveUfoBlue() {
    const auto [x, y] = getPosition();
    const float speed = getVelocity().y;
    if (y < kFloor) {
        // Cuts any phase short, so a dive that gets too low turns into a climb.
        phase_ = Phase::TurningBack;
        if (speed < 0) body_->SetLinearVelocity({getVelocity().x, 10});
    }

    float lift = 0;
    switch (phase_) {
        case Phase::Start:
            body_->SetLinearVelocity({-5, -20});
            phase_ = Phase::Outward;
            break;
        case Phase::Outward:
            if (y < base_.y - 50 * amp_) phase_ = Phase::TurningBack;
            // No weight is added here: gravity does the diving, and the push of -100 ends once the
            // fall is faster than 1.1.
            lift = speed >= -1.1f ? -100 : 0;
            break;
        case Phase::TurningBack:
            lift = speed < 50 ? kThrust + weight() : 0;
            if (speed >= 50) phase_ = Phase::Homeward;
            break;
        case Phase::Homeward:
            if (y > base_.y + 50 * amp_) phase_ = Phase::TurningOut;
            lift = (speed <= 25.1f ? kThrust : 100) + weight();
            break;
        case Phase::TurningOut:
            lift = speed > -50 ? -kThrust : 0;
            if (speed <= -50) phase_ = Phase::Outward;
            break;
    }
    // Sideways there is just a nudge of 10, given beyond 10 * amp_ from the base.
    return {10 * backInside(x, base_.x, 10 * amp_), lift};
}

// Bounces about inside a wide, low box.
b2Vec2 Ufo::moveUfoOriginal() {
    const auto [x, y] = getPosition();
    const b2Vec2 velocity = getVelocity();
    if (y < kFloor) {
        if (velocity.y < 0) body_->SetLinearVelocity({velocity.x, 5});
    } else if (phase_ == Phase::Start) {
        body_->SetLinearVelocity({-20, -20});
    }
    // Set on both paths, so a first step below the floor uses up the starting kick.
    phase_ = Phase::Outward;

    b2Vec2 force = kThrust * b2Vec2(backInside(x, base_.x, 80 * amp_), backInside(y, base_.y, 20 * amp_));
    // Inside the box nothing else acts sideways, so this keeps it moving the way it already goes
    // until a bound turns it.
    if (force.x == 0) force.x = velocity.x >= 0 ? 50 : -50;
    if (force.y > 0) force.y += weight();
    return force;
}

// Hovers until the rope takes hold, tows the player along, and leaves when let go.
b2Vec2 Ufo::moveUfoYellow() {
    const auto [x, y] = getPosition();
    const b2Vec2 velocity = getVelocity();
    if (y < kFloor && velocity.y < 0) body_->SetLinearVelocity({velocity.x, 5});

    const bool towing = engine_->getPlayer()->getRopeTargetCurrent() == this;
    b2Vec2 force(0, 0);
    if (phase_ == Phase::Start) {
        body_->SetLinearVelocity({0, 0});
        if (towing) phase_ = Phase::Outward;
    } else if (phase_ != Phase::Outward) {
        // Once let go it is pushed left and up on every later step, since no branch here leads
        // back from Homeward.
        force = {-kThrust, 300};
    } else if (!towing) {
        phase_ = Phase::Homeward;
    } else if (x > base_.x + 150 * amp_ && velocity.x > 0) {
        // While towing, the far end brakes hard as long as it still moves right, the first 15
        // units push it right, and in between it coasts on its weight alone.
        force = {-5000, 0};
    } else if (x < base_.x + 15) {
        force = {3000, 10};
    }
    return force + b2Vec2(0, weight());
}

}  // namespace aiora
