#pragma once

#include <string>

#include "platform/BaseClassAndroid.h"
#include "services/ServiceTypes.h"

namespace aiora {

class CommonCallbackInterface;

namespace VUNGLE {
// The offer that started a rewarded video, which decides what the video pays.
enum VungleTypesEnum : int { VUNGLE_MENU_COINS, VUNGLE_GAMEOVER_COINS, VUNGLE_LIFE };
}  // namespace VUNGLE

enum SourceForGotoMenu : int { GOTO_MENU_FROM_PAUSE, GOTO_MENU_FROM_GAME_OVER };
enum xPlacement : int { X_PLACEMENT_GAME_OVER, X_PLACEMENT_DEFAULT };

// Advertising as the game sees it: when a full-screen ad is due, the banner, and the rewarded videos.
// It only decides; the device bridge below it does the showing.
class AbstractAdInterface : public BaseClassAndroid {
public:
    // As a banner's y: at the bottom of the screen.
    static constexpr int kBannerAtBottom = -1;

    AbstractAdInterface(CommonCallbackInterface* callbacks, bool showAds);

    static AbstractAdInterface* getAbstractAdInterfaceFromSettings();

    void setShowLessAds(bool showLessAds) { showLessAds_ = showLessAds; }
    void setWhetherToShowAds(bool showAds) { showAds_ = showAds; }
    bool currentlyShowingAds() const { return showAds_; }

    void gameResumed();
    void gameExiting() {}
    void gameOver_startingToShowShop();
    void gotoMenu(SourceForGotoMenu source);
    void showGameBannerAd_LeftBottom();
    void showFullScreenAdIncrementStats();

    void playVungleAdWithType(VUNGLE::VungleTypesEnum type);
    VUNGLE::VungleTypesEnum getLastVungleAdWatchedType() const { return lastVideoType_; }

    virtual void showBannerAd(int y, xPlacement placement) = 0;
    virtual void hideBannerAd() = 0;
    virtual void preloadFullScreenAd() = 0;
    virtual void showFullScreenAd() = 0;
    virtual void showFullScreenAdAppLovin() = 0;
    virtual bool isVungleAdAvailable() = 0;
    virtual void playVungleAd() = 0;

    // These three run on a Java thread.
    void adReceivedSuccessfully(AdType type);
    void failedToReceiveAd(AdType type, const std::string& message);
    void vungleAdWatchedSuccessfully();

private:
    CommonCallbackInterface* callbacks_;
    VUNGLE::VungleTypesEnum lastVideoType_ = VUNGLE::VUNGLE_MENU_COINS;
    bool showAds_;
    bool showLessAds_ = false;
    int gameOverCount_ = 0;
    int fullScreenCount_ = 0;
};

}  // namespace aiora
