/*
 * Starts a round and places its character anywhere in the physics world. `begin` must come first,
 * since it fills the `round`, `hero` and `pools` pointers that the other helpers use. The
 * character is several Box2D bodies, its own and one for each limb, so placing it or changing its
 * gravity goes through all of them together.
 */
#include "support/FlightFixture.h"

#include "game/player/PlayerLimb.h"
#include "game/targets/PillarBar.h"
#include "game/targets/PillarObjectPool.h"

namespace testing_support {

using namespace aiora;

namespace {

std::vector<b2Body*> bodiesOf(const Player& player) {
    std::vector<b2Body*> bodies{player.getBody()};
    for (const auto& limb : player.getLimbs()) bodies.push_back(limb->getBody());
    return bodies;
}

}  // namespace

void FlightFixture::begin(Level level) {
    skipTutorial();
    launchMenu();
    settings()->setCurrentLevel(level);
    round = startRound()->getGameEngine();
    hero = round->getPlayer();
    pools = round->getPoolManager();
    tap({10, 300});
    frames(2);
}

void FlightFixture::hoverAt(b2Vec2 position) {
    if (!hero->isLaunched()) {
        hero->launch(kFirstPillar);
        frames(12);
        hero->removeRope(false);
        stepWorld();
    }
    setWeightless(true);
    moveTo(position);
    frames(10);
    // The bodies can still drift during the ten frames, so the character is put back on the exact
    // spot and stopped again.
    moveTo(position);
}

void FlightFixture::moveTo(b2Vec2 position) {
    // One shift for every body keeps the pose: from (10, 5) to (60, 500) each moves by (50, 495).
    const b2Vec2 shift = position - hero->getPosition();
    for (b2Body* body : bodiesOf(*hero)) body->SetTransform(body->GetPosition() + shift, body->GetAngle());
    hero->setVelocityToBodyAndLimbs({0, 0});
    hero->setVelocityAngularToBodyAndLimbs(0);
}

void FlightFixture::setWeightless(bool weightless) {
    for (b2Body* body : bodiesOf(*hero)) {
        body->SetGravityScale(weightless ? 0 : 1);
        // Box2D puts resting bodies to sleep, and a new gravity scale does not wake them.
        body->SetSleepingAllowed(false);
    }
}

void FlightFixture::stepWorld(int steps) {
    for (int i = 0; i < steps; ++i) round->getWorld()->Step(1.06f * kStep, 6, 2);
}

GameObject* FlightFixture::putBlock(b2Vec2 position, bool fixed) {
    return pools->pillars().retainObject(PILLAR_BAR_MIDDLE, PILLAR_SCALE_NORMAL, position, true, fixed);
}

void FlightFixture::hangFrom(b2Vec2 point) {
    ASSERT_EQ(hero->launchRope(point, false), Player::Shot::Hit);
    for (int i = 0; i < 12 && !hero->getRope(); ++i) frames();
    ASSERT_TRUE(hero->getRope());
}

int FlightFixture::sceneNodeCount() const {
    return static_cast<int>(round->getGameScene()->getChildren().size());
}

}  // namespace testing_support
