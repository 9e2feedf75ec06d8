/*
 * Sends game events to the pacing rules of AbstractAdInterface through a subclass that shows
 * nothing and counts the full screen ads it is asked for. The interface remembers earlier events,
 * so the order of the calls within a test decides the counts.
 */
#include "app/Settings.h"
#include "services/ads/AbstractAdInterface.h"
#include "support/GameFixture.h"

namespace aiora {
namespace {

class CountedAds final : public AbstractAdInterface {
public:
    CountedAds() : AbstractAdInterface(nullptr, true) {}

    // One letter for each of four game overs: 'x' when it brought an ad.
    std::string gameOvers() {
        std::string pattern;
        for (int i = 0; i < 4; ++i) {
            const int before = shown;
            gameOver_startingToShowShop();
            pattern += shown > before ? 'x' : '-';
        }
        return pattern;
    }

    void showFullScreenAd() override { ++shown; }
    void showBannerAd(int, xPlacement) override {}
    void hideBannerAd() override {}
    void preloadFullScreenAd() override {}
    void showFullScreenAdAppLovin() override {}
    bool isVungleAdAvailable() override { return false; }
    void playVungleAd() override {}

    int shown = 0;
};

class AdPacing : public testing_support::GameFixture {
protected:
    CountedAds ads;
};

TEST_F(AdPacing, EveryOtherGameOverShowsAnAdAndNewcomersAreSpared) {
    EXPECT_EQ(ads.gameOvers(), "x-x-");

    ads.setShowLessAds(true);
    // Nine played games still hold the ads back, and the tenth lets them through. The alternation
    // then begins with a game over that brings none.
    for (int i = 0; i < 9; ++i) settings()->incrementPlayedGamesAmount();
    EXPECT_EQ(ads.gameOvers(), "----");
    settings()->incrementPlayedGamesAmount();
    EXPECT_EQ(ads.gameOvers(), "-x-x");
}

TEST_F(AdPacing, LeavingAGameOverShowsOnlyTheFirstAdOfARun) {
    ads.gotoMenu(GOTO_MENU_FROM_GAME_OVER);
    ads.gotoMenu(GOTO_MENU_FROM_GAME_OVER);
    EXPECT_EQ(ads.shown, 1);
    // Leaving from a pause brings an ad even right after a game over was denied one.
    ads.gotoMenu(GOTO_MENU_FROM_PAUSE);
    EXPECT_EQ(ads.shown, 2);
}

TEST_F(AdPacing, ComingBackFromAPlatformScreenShowsNoAd) {
    // The flag is static and lasts for one resume: the first call uses it up, and the second shows
    // an ad again.
    Settings::doNotShowFullscreenAdInNextResume = true;
    ads.gameResumed();
    EXPECT_EQ(ads.shown, 0);
    ads.gameResumed();
    EXPECT_EQ(ads.shown, 1);
    ads.setShowLessAds(true);
    ads.gameResumed();
    EXPECT_EQ(ads.shown, 1);
}

TEST_F(AdPacing, AWatchedVideoWakesTheDirectorOnItsOwnThread) {
    engine::Director::get().pause();
    // The call itself leaves the director paused; the wake-up waits for the next frame.
    ads.vungleAdWatchedSuccessfully();
    EXPECT_TRUE(engine::Director::get().isPaused());
    frames();
    EXPECT_FALSE(engine::Director::get().isPaused());
}

}  // namespace
}  // namespace aiora
