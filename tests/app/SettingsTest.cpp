/*
 * Runs the game through a fixture and checks what the settings and the player's data report, above
 * all what they keep over a restart. The usual pattern is to change something through the models
 * or straight in storage, restart, and read it back through the settings. Other tests move the
 * clock, or send the app to the background and back, and look at the music, the lives and the
 * pause.
 */
#include <limits>
#include <vector>

#include "app/Settings.h"
#include "app/Startup.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefaults.h"
#include "engine/text/BitmapLabel.h"
#include "game/round/GameScene.h"
#include "model/Character.h"
#include "model/LivesHandler.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "support/GameFixture.h"
#include "ui/PlomButton.h"

namespace aiora {
namespace {

using engine::Director;
using engine::UserDefaults;

class Hub : public testing_support::GameFixture {
protected:
    // Gives the same value to each listed key and then starts the game anew. The values have to be
    // in storage before the restart, because the starting game picks them up there.
    void restartWith(std::initializer_list<const char*> keys, int value) {
        for (const char* key : keys) UserDefaults::get().setInt(key, value);
        UserDefaults::get().flush();
        restart();
    }
};

TEST_F(Hub, AFreshInstallStartsWithTheHeroAndNoPetAndFewAds) {
    EXPECT_EQ(settings()->getAppStartedAmount(), 1);
    EXPECT_EQ(settings()->getPlayedGamesAmount(), 0);
    EXPECT_EQ(settings()->getSelectedCharacterIndex(), 3);
    EXPECT_EQ(settings()->getSelectePetIndex(), 0);
    EXPECT_TRUE(settings()->showLessAds());
    // The starts add up to three. Fewer ads are expected at the first start and no longer at the
    // third; the second is not checked.
    restart();
    restart();
    EXPECT_FALSE(settings()->showLessAds());
}

TEST_F(Hub, AStoredSelectionThatIsLockedOrOutOfRangeFallsBack) {
    // -1 lies below the range and 1000000 far beyond it. 7 is a character that can be chosen, as
    // the next test shows, but nothing has been bought here, so it counts as locked.
    for (int stored : {-1, 7, 12, 1000000}) {
        restartWith({"settings_selected_character", "settings_selected_pet", "settings_selected_level"}, stored);
        EXPECT_EQ(settings()->getCharacter()->getTexture(), "regular");
        EXPECT_FALSE(settings()->hasPet());
        EXPECT_EQ(settings()->getCurrentLevel(), LEVEL_1);
    }
}

TEST_F(Hub, WhatWasBoughtAndChosenSurvivesARestart) {
    EXPECT_TRUE(settings()->setCharacter(7));
    // The result tells whether the choice changed, so choosing the same character again gives
    // false.
    EXPECT_FALSE(settings()->setCharacter(7));
    settings()->setPet(4);
    settings()->setCurrentLevel(LEVEL_3);
    settings()->setShowTutorial(2, false);
    // Buying matters for the checks below: a stored choice that is still locked would fall back at
    // the next start.
    settings()->getCharacter()->buy();
    settings()->getPet()->buy();

    restart();
    EXPECT_EQ(settings()->getCharacterRopeTexture(), "ropes/rope_hercules");
    EXPECT_EQ(settings()->getPet()->getBuyTexture(), "pets/owl_menu.png");
    EXPECT_EQ(settings()->getLevelMultiplier(), 3);
    // Tutorial 2 was switched off and stays off; 3 was left alone and must still be shown, so the
    // flags are kept separately.
    EXPECT_FALSE(settings()->getShowTutorial(2));
    EXPECT_TRUE(settings()->getShowTutorial(3));
}

TEST_F(Hub, AGoodRoundGivesTheFirstBirdOnce) {
    // One short of the limit gives nothing, and exactly 5000 gives pet 1.
    settings()->checkIfUnlocksLevelOrPet(4999, LEVEL_1);
    EXPECT_TRUE(settings()->isPetsLocked());
    settings()->checkIfUnlocksLevelOrPet(5000, LEVEL_1);
    EXPECT_EQ(settings()->getPetUnlockedInPreviousPlay(), 1);

    restart();
    EXPECT_TRUE(settings()->hasPet());
    // 10000 is past the bird's limit as well, but the bird is already owned, so no new pet is
    // reported. The same round opens the second level.
    settings()->checkIfUnlocksLevelOrPet(10000, LEVEL_1);
    EXPECT_EQ(settings()->getPetUnlockedInPreviousPlay(), 0);
    EXPECT_EQ(settings()->getLevelUnlockedInPreviousPlay(), LEVEL_2);
}

TEST_F(Hub, EachTargetDistancePaysALifeAndMovesTheNextAway) {
    const std::pair<Level, std::vector<int>> cases[]{
        {LEVEL_1, {500, 1000, 2000, 4000, 6000, 8000, 10000, 30000, 50000}},
        {LEVEL_2, {10000, 20000, 40000, 60000, 80000, 100000, 140000, 180000}},
        {LEVEL_3, {50000, 100000, 200000, 300000, 400000, 500000, 800000, 1000000}},
        {LEVEL_4, {100000, 200000, 400000, 600000, 800000, 1000000, 1500000, 2000000}},
        {LEVEL_5, {150000, 300000, 600000, 900000, 1200000, 1500000, 2250000, 3000000}},
    };
    // Each level is expected to begin at its own first distance, whatever was collected on the
    // levels before it.
    for (const auto& [level, distances] : cases) {
        settings()->setCurrentLevel(level);
        for (int distance : distances) {
            EXPECT_EQ(settings()->getNextTargetDistance(), distance);
            // A life is taken away first, since full lives afterwards prove a payment only if one
            // was missing.
            player()->getLivesHandler()->decreaseLife();
            settings()->setCurrentTargetDistanceCollected();
            EXPECT_TRUE(player()->getLivesHandler()->hasMaxLives());
        }
    }
    // Level 5 is still the current one from the loop, so its multiplier applies. A level of 9999
    // pushes the distance past what an int holds, and the result must stop at the maximum instead
    // of wrapping round.
    player()->getShopItem(SHOPITEM_TARGET_MULTIPLIER_LEVEL_5)->setLevel(9999, true);
    EXPECT_EQ(settings()->calculateNewTargetDistance(), std::numeric_limits<int>::max());
}

// The coins read over any frame that reaches the corner, however many there are.
TEST_F(Hub, TheCoinCounterStandsOnItsPlateInTheTopRightCorner) {
    // The shortest and a nine-digit amount, so that both a narrow and a wide text are checked
    // against the plate.
    for (const int coins : {0, 987654321}) {
        // The call adds to the balance, so the wanted amount is reached by passing the difference
        // from the present one.
        settings()->modifyCoinsAndSave(coins - settings()->getCoinsNew());
        const engine::Ref<PlomButton> counter = settings()->getGMCCoinLabel(nullptr, 30);
        const engine::Rect plate = counter->getPictureBox();
        EXPECT_NEAR(plate.maxX(), kWindow.width, 0.5f) << coins;
        EXPECT_NEAR(plate.maxY(), kWindow.height, 0.5f) << coins;

        const engine::Node* coinsOnPlate = counter->getBgNode();
        const engine::BitmapLabel* label = nullptr;
        // Takes the first bitmap label among the direct children; the check after the loop stops
        // the test before a missing one is used.
        for (const engine::Node* child : coinsOnPlate->getChildren())
            if (!label) label = dynamic_cast<const engine::BitmapLabel*>(child);
        ASSERT_NE(label, nullptr);
        const engine::Rect text = label->getBoundingBox();
        // The text must keep a tenth of the plate's height free on both sides: for a plate 60
        // high, that is 6 points.
        EXPECT_GT(text.minX(), 0.1f * plate.size.height) << coins;
        EXPECT_LT(text.maxX(), coinsOnPlate->getContentSize().width - 0.1f * plate.size.height) << coins;
    }
}

TEST_F(Hub, CountersWrap) {
    // Both counters start from the same stored value, but the restart itself already counts one
    // more start of the app. The games counter needs the explicit call below.
    restartWith({"settings_played_games", "settings_started_app"}, 100000000);
    settings()->incrementPlayedGamesAmount();
    EXPECT_EQ(settings()->getPlayedGamesAmount(), 0);
    // This counter wraps to 1000, not to 0, so it stays well away from the 1 of a fresh install.
    EXPECT_EQ(settings()->getAppStartedAmount(), 1000);
}

TEST_F(Hub, AnalyticsGetBucketsInPlaceOfNumbers) {
    // A label holds the bucket's number and its lower bound. A negative score falls into the first
    // bucket.
    EXPECT_EQ(Settings::getScoreLabelForAnalytics(LEVEL_1, -5), "1.__>0");
    EXPECT_EQ(Settings::getScoreLabelForAnalytics(LEVEL_1, 750), "2.__>500");
    EXPECT_EQ(Settings::getScoreLabelForAnalytics(LEVEL_1, 150000), "11.__>100000__(LAST)");
    EXPECT_EQ(Settings::getScoreLabelForAnalytics(LEVEL_5, 1600000), "7.__>1500000");
    // The bound itself belongs to its bucket despite the ">" in the label: exactly 10000 gives
    // ">10000".
    EXPECT_EQ(Settings::getScoreLabelForAnalytics(LEVEL_2, 10000), "3.__>10000");
    EXPECT_EQ(Settings::getScoreLabelForAnalytics(LEVEL_KIDS, 750), "2.__>500");
    EXPECT_EQ(Settings::getCurrentGameLengthForAnalytics(45.9f), "2.__>30");
    // The lengths go in steps of 30 seconds: 299.9 holds nine full steps, which makes it bucket
    // 10. From 300 on, the last bucket takes everything.
    EXPECT_EQ(Settings::getCurrentGameLengthForAnalytics(299.9f), "10.__>270");
    EXPECT_EQ(Settings::getCurrentGameLengthForAnalytics(300), "11.__>300__(LAST)");

    // Both levels get the same high score, so the label shows how a tie is resolved: level 2 is
    // named.
    for (Level level : {LEVEL_1, LEVEL_2}) player()->checkHighscoreAndUnlocks(10000, level);
    EXPECT_EQ(settings()->getCurrentHighScoreLabelForAnalytics_IncludingLevel(), "level_2_3.__>10000");
}

TEST_F(Hub, TheSwitchesChooseWhatTheMusicChannelPlays) {
    // Sound is now off and music on, which plays the full menu track.
    settings()->toggleSound();
    EXPECT_EQ(sounds.music, "musics/rope_menu.mp3");
    settings()->setCurrentLevel(LEVEL_2);
    ASSERT_TRUE(startRound());
    EXPECT_EQ(sounds.music, "musics/rope_level_02.mp3");
    settings()->toggleMusic();
    EXPECT_EQ(sounds.music, "");
    // With music off and sound back on, the channel carries the level's "_bg" track. With both
    // off, as just before, it is silent.
    settings()->toggleSound();
    EXPECT_EQ(sounds.music, "musics/rope_level_02_bg.mp3");
    // Only the music switch brings a track back after an interruption.
    Director::get().enterBackground();
    Director::get().enterForeground();
    EXPECT_EQ(sounds.music, "");

    // The music switch is still off after the restart, so the menu starts in silence.
    restart();
    EXPECT_EQ(sounds.music, "");
}

TEST_F(Hub, TheLivesClockWaitsWhileARoundIsOn) {
    skipTutorial();
    GameScene* scene = startRound();
    player()->getLivesHandler()->decreaseLife();
    // Half an hour is enough to earn the missing life back, yet the count must not change while
    // the round is on.
    advanceClock(1800);
    frames();
    EXPECT_FALSE(player()->getLivesHandler()->hasMaxLives());

    scene->reportGameOver();
    frames();
    // The clock has not been moved again since, so the life comes from the time that passed during
    // the round.
    EXPECT_TRUE(player()->getLivesHandler()->hasMaxLives());
}

TEST_F(Hub, TheBackgroundPausesARoundAndTheReturnLeavesItPaused) {
    skipTutorial();
    GameScene* scene = startRound();
    Director::get().enterBackground();
    EXPECT_TRUE(settings()->paused());
    EXPECT_EQ(sounds.music, "");

    // Set before the return, because coming to the foreground uses the flag up: it is expected to
    // be false again a few frames later.
    Settings::doNotShowFullscreenAdInNextResume = true;
    Director::get().enterForeground();
    frames(5);
    EXPECT_FALSE(settings()->paused());
    EXPECT_FALSE(Settings::doNotShowFullscreenAdInNextResume);
    EXPECT_EQ(sounds.music, "musics/rope_level_01.mp3");
    // Two pauses are told apart here. The settings' own pause ends with the return and the music
    // plays again, but the round waits behind its pause layer.
    EXPECT_TRUE(scene->isPauseLayerVisible());
    EXPECT_FALSE(scene->isGameOn());
}

TEST_F(Hub, TheAppMayBeInterruptedBeforeTheMenuIsBuilt) {
    const testing_support::LogRecord log;
    stopGame();
    startGame(1280, 720);
    // Brings the app into the middle of its start, before the settings exist.
    frames();
    Director::get().enterBackground();
    frames(60);
    // Sixty frames are enough to finish a start in the foreground, as the end of this test shows.
    // In the background they must not build anything.
    EXPECT_FALSE(settings());
    EXPECT_EQ(log.count("EnterBG: Music off"), 1);

    startGame(1280, 720);
    // This start gets a return to the foreground without having been sent away first, again before
    // the menu exists. It has to log once and then finish normally.
    Director::get().enterForeground();
    EXPECT_EQ(log.count("EnterRESUME: Music off"), 1);
    frames(60);
    ASSERT_TRUE(settings());
    EXPECT_TRUE(settings()->getMenuScene());
}

}  // namespace
}  // namespace aiora
