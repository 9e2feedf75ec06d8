/*
 * Plays the tutorial as a player would, by taps and by moving the hero, and reads its progress
 * from the hints on screen. A hint that waits for the player holds the hero in place, so most
 * checks pair the hint shown with whether the hero stands still. The last tests look at what
 * outlives a hint: the falls forgiven, the rope count and the settings that say whether the
 * tutorial is still due.
 */
#include "app/Settings.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/round/TutorialHandler.h"
#include "game/targets/Rock.h"
#include "model/SettingsPlayer.h"
#include "support/RoundFixture.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

class TutorialHandlerTest : public testing_support::RoundFixture {
protected:
    // Lets five frames pass and compares positions exactly, so a hero in slow motion counts as
    // moving. The call itself moves the game on.
    bool standsStill() {
        const b2Vec2 before = character()->getPosition();
        frames(5);
        return character()->getPosition() == before;
    }

    // Ids grow as objects are made, so the highest belongs to the latest rock. Returns null when
    // the round holds none.
    const GameObject* newestRock() const {
        const GameObject* newest = nullptr;
        for (const GameObject* object : round->getObjects()) {
            if (!dynamic_cast<const Rock*>(object)) continue;
            if (!newest || object->getGameObjectUniqueID() > newest->getGameObjectUniqueID()) newest = object;
        }
        return newest;
    }
};

TEST_F(TutorialHandlerTest, HoldsTheFirstSwingForTheReleaseAndThenForTheNextShot) {
    beginTutorial();
    EXPECT_TRUE(showsKey("tutorialmode"));
    launch();
    ASSERT_TRUE(runUntil([this] { return showsKey("tutorialtree"); }));
    EXPECT_TRUE(standsStill());

    tap({900, 400});
    EXPECT_EQ(character()->getRope(), nullptr);
    EXPECT_FALSE(standsStill());
    ASSERT_TRUE(runUntil([this] { return showsKey("taptolaunch2"); }, 90));
    EXPECT_TRUE(standsStill());

    // One tap does both: it ends the hint and fires the shot, whose rope must hold within 20
    // frames.
    tapWorld({55, character()->getPosition().y});
    EXPECT_FALSE(showsKey("taptolaunch2"));
    EXPECT_TRUE(runUntil([this] { return character()->getRope() != nullptr; }, 20));
}

TEST_F(TutorialHandlerTest, TheFirstMissIsFreeAndExplainedOnce) {
    beginTutorial();
    launch();
    moveTo({120, 300});
    frames(10);
    // The hint names the count from before the shot, because the missed rope is given back. The
    // second tap only closes the hint; the third is an ordinary miss and costs a rope.
    const int ropes = round->ropesLeft();
    tap({900, 600});
    frames(3);
    EXPECT_TRUE(shows(Localization::getStrReplace("tutorialmiss", "%d", std::to_string(ropes))));
    EXPECT_TRUE(standsStill());
    tap({900, 600});
    EXPECT_EQ(round->ropesLeft(), ropes);
    EXPECT_FALSE(settings()->getShowTutorial(TUTORIAL_MISS));

    tap({900, 600});
    EXPECT_EQ(round->ropesLeft(), ropes - 1);
    EXPECT_FALSE(standsStill());
}

TEST_F(TutorialHandlerTest, TheRockHintTakesOnlyAShotAtTheRock) {
    beginTutorial();
    launch();
    // Creeps forward by a sixth of a metre a pass, from 300 to at most 800, until the hint
    // appears.
    for (int i = 0; i < 3000 && !showsKey("tutorialrock"); ++i) moveTo({300 + static_cast<float>(i) / 6, 30}, {10, 0});
    ASSERT_TRUE(showsKey("tutorialrock"));
    tap({20, 400});
    EXPECT_TRUE(standsStill());

    const GameObject* rock = newestRock();
    tapWorld(rock->getPosition());
    EXPECT_FALSE(showsKey("tutorialrock"));
    EXPECT_EQ(character()->getRopeTargetCurrent(), rock);
}

TEST_F(TutorialHandlerTest, ForgivesFiveFalls) {
    beginTutorial();
    launch();
    for (int fall = 0; fall < 5; ++fall) {
        fallAt(120);
        ASSERT_TRUE(character()->isAlive());
        EXPECT_TRUE(showsKey("tutorialcrashing"));
        // The next fall has to wait until the air bag of this one is gone.
        ASSERT_TRUE(runUntil([this] { return !character()->getAirBag(); }));
    }
    fallAt(120);
    EXPECT_FALSE(character()->isAlive());
    EXPECT_TRUE(TutorialHandler::introAndTutorialModeNeedsToBeShown(settings()));
}

TEST_F(TutorialHandlerTest, EndsForGoodPastFourHundredMetres) {
    beginTutorial();
    launch();
    moveTo({405, 500});
    frames();
    EXPECT_FALSE(showsKey("tutorialgoodluck"));
    moveTo({412, 500});
    frames();
    EXPECT_TRUE(showsKey("tutorialgoodluck"));
    EXPECT_FALSE(showsKey("tutorialmode"));
    // The farewell is still part of the tutorial; the mode goes off about three seconds later,
    // within 185 frames.
    EXPECT_TRUE(round->isTutorialModeOn());
    frames(185);
    EXPECT_FALSE(round->isTutorialModeOn());

    restart();
    EXPECT_FALSE(TutorialHandler::introAndTutorialModeNeedsToBeShown(settings()));
    TutorialHandler::resetTutorialsTemporarily();
    beginTutorial();
    EXPECT_TRUE(round->isTutorialModeOn());
    // The reset brings the tutorial back for a round, yet the settings still hold it as done.
    EXPECT_FALSE(TutorialHandler::introAndTutorialModeNeedsToBeShown(settings()));
}

}  // namespace
}  // namespace aiora
