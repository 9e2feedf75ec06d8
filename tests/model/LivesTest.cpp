/*
 * Checks how lives are spent and come back, by waiting, by video and by reload, with a clock that
 * the cases control. advanceClock lets time pass, while setClockBy shifts the clock as a user
 * would by changing the time. A restart makes the handler go on from what was stored, and
 * updateDoTimeCheck then turns the time passed into lives.
 */
#include <utility>

#include "app/Settings.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "support/GameFixture.h"

namespace aiora {
namespace {

class Lives : public testing_support::GameFixture {
protected:
    static LivesHandler* lives() { return player()->getLivesHandler(); }

    static void spend(int count) {
        for (int i = 0; i < count; ++i) lives()->decreaseLife();
    }

    static std::pair<int, int> timeToNextLife() {
        std::pair<int, int> time;
        lives()->getHeartTime(time.first, time.second);
        return time;
    }
};

TEST_F(Lives, OneComesEveryHalfHourAlsoWhileTheGameIsClosed) {
    // One more than the ten there are, so the count must stop at 0.
    spend(11);
    EXPECT_EQ(lives()->getLivesRemaining(), 0);
    advanceClock(1705);
    EXPECT_EQ(timeToNextLife(), std::pair(1, 35));
    advanceClock(94);
    EXPECT_FALSE(lives()->updateDoTimeCheck());
    advanceClock(1);
    EXPECT_TRUE(lives()->updateDoTimeCheck());

    // These 5500 seconds hold three waits of 1800 and 100 more. The one life from before becomes
    // 4, and 1700 seconds, or 28:20, remain.
    advanceClock(1800 + 3700);
    restart();
    settings()->update(0);
    EXPECT_EQ(lives()->getLivesRemaining(), 4);
    EXPECT_EQ(timeToNextLife(), std::pair(28, 20));

    advanceClock(1000000);
    lives()->updateDoTimeCheck();
    EXPECT_EQ(lives()->getLivesRemaining(), 10);
    EXPECT_EQ(timeToNextLife(), std::pair(0, 0));
}

TEST_F(Lives, AClockSetBackCostsNoMoreThanOneWait) {
    spend(1);
    advanceClock(600);
    // Of the 1800 seconds 600 have passed, and neither shift may change the 20 minutes left. The
    // second one takes the clock far below zero.
    for (double set : {-7200.0, -1e12}) {
        setClockBy(set);
        lives()->updateDoTimeCheck();
        EXPECT_EQ(timeToNextLife(), std::pair(20, 0)) << set;
    }

    // Set back while the game was closed, the stored time lies far ahead.
    restart();
    EXPECT_EQ(timeToNextLife(), std::pair(30, 0));
    advanceClock(1800);
    EXPECT_TRUE(lives()->updateDoTimeCheck());
}

TEST_F(Lives, AClockSetBackAndForwardAgainGivesNoLifeEarly) {
    spend(11);
    for (int i = 0; i < 8; ++i) {
        for (double set : {-1799.0, 1799.0}) {
            setClockBy(set);
            advanceClock(1);
            lives()->updateDoTimeCheck();
        }
    }
    EXPECT_EQ(lives()->getLivesRemaining(), 0);
    // The shifts cancel out, and 16 times one second has really passed, so 30:00 has become 29:44.
    EXPECT_EQ(timeToNextLife(), std::pair(29, 44));

    setClockBy(-7200);
    restart();
    EXPECT_EQ(timeToNextLife(), std::pair(30, 0));
    advanceClock(1800);
    EXPECT_TRUE(lives()->updateDoTimeCheck());
    // The wait has just been paid out with one life. Putting the clock right again must not count
    // the same two hours once more.
    setClockBy(7200);
    EXPECT_FALSE(lives()->updateDoTimeCheck());
    EXPECT_EQ(lives()->getLivesRemaining(), 1);
}

TEST_F(Lives, AVideoGivesOneADay) {
    EXPECT_FALSE(lives()->canUseVungleForLife());
    spend(3);
    EXPECT_TRUE(lives()->canUseVungleForLife());
    lives()->vungleVideoWatched();
    restart();
    EXPECT_EQ(lives()->getLivesRemaining(), 8);
    // A day is 86400 seconds, so this stops one short. It would also be 48 waits, enough to fill
    // the lives, and a video is refused when they are full; the case therefore makes no time check
    // here.
    advanceClock(86399);
    EXPECT_FALSE(lives()->canUseVungleForLife());
    advanceClock(1);
    EXPECT_TRUE(lives()->canUseVungleForLife());
}

// In 2055 an epoch second no longer fits 32 bits.
TEST_F(Lives, KeepTheirTimesPast2038) {
    setClockBy(1e9);
    spend(3);
    lives()->vungleVideoWatched();
    restart();
    EXPECT_FALSE(lives()->updateDoTimeCheck());
    EXPECT_EQ(lives()->getLivesRemaining(), 8);
    EXPECT_EQ(timeToNextLife(), std::pair(30, 0));
    EXPECT_FALSE(lives()->canUseVungleForLife());

    advanceClock(1800);
    EXPECT_TRUE(lives()->updateDoTimeCheck());
    EXPECT_EQ(lives()->getLivesRemaining(), 9);
    advanceClock(86400 - 1800);
    EXPECT_TRUE(lives()->canUseVungleForLife());
}

TEST_F(Lives, TheLastTwoReloadsAskForFriends) {
    for (auto expected : {LIFE_RELOAD_FREE, LIFE_RELOAD_FREE, LIFE_RELOAD_NEEDS_FACEBOOK, LIFE_RELOAD_NEEDS_FRIENDS,
                          LIFE_RELOAD_NONE}) {
        LifeReloadType kind{};
        EXPECT_EQ(player()->isLifeReloadAvailable(kind), expected == LIFE_RELOAD_FREE);
        EXPECT_EQ(kind, expected);
        spend(10);
        // The reload fills the lives for the two kinds that need friends or Facebook as well,
        // though isLifeReloadAvailable says false for them; asking first is up to the caller.
        player()->useReload_AndSetLivesToMax();
        EXPECT_EQ(lives()->hasMaxLives(), expected != LIFE_RELOAD_NONE);
    }
}

TEST_F(Lives, OnlyABeginnerIsGivenMoreReloads) {
    player()->checkHighscoreAndUnlocks(6000, LEVEL_1);
    for (int i = 0; i < 30; ++i) settings()->incrementPlayedGamesAmount();
    player()->giveFreeLifeReloadIfHasNotGottenFarEnough();
    EXPECT_EQ(player()->getAmountOfFreeLifeReloads(), 5);
    settings()->incrementPlayedGamesAmount();
    // The first call, after 30 rounds, raised the four reloads to five; after round 31 another
    // call must add nothing.
    player()->giveFreeLifeReloadIfHasNotGottenFarEnough();
    EXPECT_EQ(player()->getAmountOfFreeLifeReloads(), 5);
}

}  // namespace
}  // namespace aiora
