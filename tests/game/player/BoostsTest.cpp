/*
 * Checks what carries or rescues the hero: rockets, the pet, the glider, the airbag and the offer
 * to continue. Most tests put him in the open sky with hoverAt(), where he stays weightless until
 * setWeightless(false), so that the boost under test is what moves him. Times are measured by
 * counting frames, and the pet is found among the bodies of the physics world.
 */
#include "game/pickups/Rocket.h"
#include "game/player/AirBag.h"
#include "game/player/PetInGame.h"
#include "game/scenery/ParticleEffect.h"
#include "model/Pet.h"
#include "model/ShopItem.h"
#include "support/FlightFixture.h"

namespace {

using namespace aiora;

class Boosts : public testing_support::FlightFixture {
protected:
    // The character is held in place, away from the level's own pickups.
    float secondsOfRocketLeft() {
        // Uses the rocket up: it steps until the rocket is out and turns the count into seconds,
        // so the answer is a multiple of kStep. The loop has no limit of its own.
        int steps = 0;
        for (; hero->hasActiveRocket(); ++steps) {
            moveTo(kOpenSky);
            frames();
        }
        return static_cast<float>(steps) * kStep;
    }

    PetInGame* pet() const {
        // The cast passes over bodies of other objects; without a pet in the round the result is
        // null.
        for (b2Body* body = round->getWorld()->GetBodyList(); body; body = body->GetNext()) {
            if (auto* found = dynamic_cast<PetInGame*>(GameObject::of(body))) return found;
        }
        return nullptr;
    }
};

TEST_F(Boosts, EachRocketBurnsForItsTimeAndEndsInOneBurst) {
    begin();
    hoverAt(kOpenSky);
    for (const auto& [type, seconds] :
         {std::pair{ROCKET_1, 3}, {ROCKET_2, 5}, {ROCKET_3, 7}, {ROCKET_4, 9}, {ROCKET_5, 12}, {ROCKET_6, 12}}) {
        hero->startRocket(type);
        EXPECT_NEAR(secondsOfRocketLeft(), seconds, 0.04f);
        EXPECT_EQ(objectsOf<ParticleEffect>().size(), 1u);

        // Just after the burst a shot still comes to nothing. The 20 frames let the hero shoot
        // again and the burst vanish, so the next rocket starts with none to be counted.
        EXPECT_EQ(hero->launchRope(kOpenSky + b2Vec2(5, 5), false), Player::Shot::Nothing);
        frames(20);
        EXPECT_TRUE(hero->canLaunchRope());
        EXPECT_TRUE(objectsOf<ParticleEffect>().empty());
    }
}

TEST_F(Boosts, OnlyARocketAsStrongAsTheRunningOneRestartsIt) {
    begin();
    hoverAt(kOpenSky);
    // ROCKET_2 burns for 5 seconds and 60 frames use up one. The weaker ROCKET_1 leaves the other
    // 4 as they are, while a second ROCKET_2 sets them back to 5.
    for (const auto& [second, secondsLeft] : {std::pair{ROCKET_1, 4}, {ROCKET_2, 5}}) {
        hero->startRocket(ROCKET_2);
        frames(60);
        hero->startRocket(second);
        EXPECT_EQ(hero->getRocketsInARow(), 1);
        EXPECT_NEAR(secondsOfRocketLeft(), secondsLeft, 0.04f);
    }
}

TEST_F(Boosts, ARocketClimbsDivesUnderAFingerAndCannotCrash) {
    begin();
    hero->startRocket(ROCKET_5);
    frames(60);
    EXPECT_GT(hero->getVelocity().x, 20);
    EXPECT_GT(hero->getPosition().y, 55);

    down({600, 300});
    float lowest = hero->getPosition().y;
    // With the 60 frames before, this makes 11 of the rocket's 12 seconds, so it burns throughout.
    // The lowest point is kept because the hero may have climbed again by the end.
    for (int frame = 0; frame < 600; ++frame) {
        frames();
        lowest = std::min(lowest, hero->getPosition().y);
    }
    EXPECT_LT(lowest, 6);
    EXPECT_TRUE(hero->isAlive());
}

// Starting a rocket frees the limbs, which the world would refuse in the middle of its step.
TEST_F(Boosts, APickupThatTouchesAWaitingCharacterLaunchesIt) {
    begin();
    Rocket* pickup = add(pools->rockets(), hero->getPosition(), ROCKET_1);
    frames(2);
    // Nothing here calls launch(), so the touch alone must have set the character free.
    EXPECT_TRUE(hero->isLaunched());
    EXPECT_TRUE(hero->hasActiveRocket());
    EXPECT_TRUE(pickup->isReleased());
}

TEST_F(Boosts, ThePetKeepsUpAndCollects) {
    settings()->getPetInIndex(1)->buy();
    settings()->setPet(1);
    begin();
    hoverAt(kOpenSky);
    for (int frame = 0; frame < 300; ++frame) {
        // Set anew in every frame to keep the speed steady. In 300 frames the hero covers about
        // 25, so a pet that stayed behind would be well over 12 away.
        hero->setVelocityToBodyAndLimbs({5, 0});
        frames();
    }
    EXPECT_LT(b2Distance(pet()->getPosition(), hero->getPosition()), 12);

    // 8 above the hero, so that the pet and not the hero reaches the pickup. Added without a type,
    // it counts as a magnet.
    pet()->getBody()->SetTransform(hero->getPosition() + b2Vec2(0, 8), 0);
    add(pools->rockets(), pet()->getPosition());
    frames(2);
    EXPECT_EQ(round->getMagnetsCollectedByPetAmount(), 1);
}

TEST_F(Boosts, TheGliderSlowsTheFallUntilItsTimeIsUp) {
    begin();
    hoverAt(kOpenSky);
    setWeightless(false);
    hero->toggleFlyer();
    // The glider is looked at two frames before its time is up and two frames after, which leaves
    // room for rounding to whole frames.
    const int gliderFrames = static_cast<int>(player()->getFlyerTimeInSeconds() * 60);
    frames(gliderFrames - 2);
    EXPECT_TRUE(hero->isFlyerEnabled());
    EXPECT_GT(hero->getVelocity().x, 5);
    EXPECT_GT(hero->getVelocity().y, -5);

    frames(4);
    EXPECT_FALSE(hero->isFlyerEnabled());
    // Once its time is used up, the glider cannot be switched on again.
    hero->toggleFlyer();
    EXPECT_FALSE(hero->isFlyerEnabled());
}

TEST_F(Boosts, TheAirbagThrowsHarderWithEachUpgrade) {
    player()->modifyCoinsAndSave(1'000'000);
    begin();
    hoverAt(kOpenSky);
    // The weight multiplier of 0.75 comes to this.
    const float factor = 0.9079f;
    // The first throw is the one without an upgrade and each later one follows one more purchase,
    // so the order matters. With the factor, (10, 117) becomes about (9.1, 106.2).
    for (const b2Vec2 velocity : {b2Vec2(10, 117), {35, 152}, {60, 187}, {95, 222}, {140, 257}, {195, 292}}) {
        // die() uses the airbag up, so without a new one the next round would kill the hero.
        round->reloadAirbag();
        hero->die();
        EXPECT_TRUE(hero->isAlive());
        EXPECT_LT(b2Distance(hero->getVelocity(), factor * velocity), 0.1f);
        player()->getShopItem(SHOPITEM_AIRBAG)->buyItemAndDecreaseMoney();
    }
}

TEST_F(Boosts, AnAirbagSavesOneFallAndLeavesNoPictureBehind) {
    begin();
    hoverAt({50, 10});
    round->reloadAirbag();
    const int nodes = sceneNodeCount();
    // A second airbag must take the place of the first, not add its picture to the scene.
    round->reloadAirbag();
    EXPECT_EQ(sceneNodeCount(), nodes);

    setWeightless(false);
    // Stops as soon as the airbag is spent; the limit ends a fall that never uses it.
    for (int frame = 0; frame < 300 && hero->getAirBag(); ++frame) frames();
    EXPECT_TRUE(hero->isAlive());
    EXPECT_EQ(hero->howManyAirBagsUsed(), 1);
    EXPECT_GT(hero->getPosition().y, 15);

    moveTo({50, 5});
    frames(120);
    EXPECT_FALSE(hero->isAlive());
}

TEST_F(Boosts, APractisedPlayerWithAGoodScoreIsOfferedAContinue) {
    for (int game = 0; game < 6; ++game) settings()->incrementPlayedGamesAmount();
    begin();
    // After six games the distance decides: 2900 is too short for the offer and 3100 is enough.
    hoverAt({2900, 30});
    hero->setVelocityToBodyAndLimbs({0, -5});
    EXPECT_FALSE(hero->checkIfAirbagNeedsToBeOffered(true));

    hoverAt({3100, 8});
    setWeightless(false);
    frames(120);
    EXPECT_TRUE(round->isShowingAirbagDialog());
    EXPECT_TRUE(hero->isAlive());

    // Once the offer is turned down, the next death is final.
    round->airbagDialogDiscarded();
    hero->die();
    EXPECT_FALSE(hero->isAlive());
}

}  // namespace
