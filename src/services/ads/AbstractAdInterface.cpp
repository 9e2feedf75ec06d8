/*
 * Decides when a full-screen ad is due and passes the services' results on to the callbacks. The
 * game reports its events here; those that call for an ad end in showFullScreenAdIncrementStats(),
 * which counts and then calls the device's showFullScreenAd(). The counters last as long as the
 * object, and callbacks_ may be null.
 */
#include "services/ads/AbstractAdInterface.h"

#include <utility>

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "services/CommonCallbackInterface.h"
#include "services/ads/AdmobInterfaceAndroid.h"

namespace aiora {

using namespace engine;

namespace {

// A newcomer plays this many rounds before the first ad after a game over.
constexpr int kAdFreeRounds = 10;

}  // namespace

AbstractAdInterface::AbstractAdInterface(CommonCallbackInterface* callbacks, bool showAds)
    : callbacks_(callbacks), showAds_(showAds) {}

AbstractAdInterface* AbstractAdInterface::getAbstractAdInterfaceFromSettings() {
    const Settings* settings = Settings::getSettingsSingleton();
    return settings ? settings->getAdInterface() : nullptr;
}

void AbstractAdInterface::gameResumed() {
    // The exchange comes first so that each resume uses up the flag, even when showLessAds_
    // suppresses the ad anyway.
    if (std::exchange(Settings::doNotShowFullscreenAdInNextResume, false) || showLessAds_) return;
    log::debug("AbstractAdInterface::gameResumed - Showing fullscreen ad!");
    showFullScreenAdIncrementStats();
}

void AbstractAdInterface::gameOver_startingToShowShop() {
    // Normally the 1st, 3rd and 5th game over bring an ad. With fewer ads it is the 2nd, 4th and
    // 6th, and only once ten rounds have been played.
    const bool odd = ++gameOverCount_ % 2 == 1;
    const bool due =
        showLessAds_ ? !odd && Settings::getSettingsSingleton()->getPlayedGamesAmount() >= kAdFreeRounds : odd;
    if (due) showFullScreenAdIncrementStats();
}

void AbstractAdInterface::gotoMenu(SourceForGotoMenu source) {
    // Coming from a game over, the menu shows an ad only if none has been requested yet; from the
    // pause panel it always asks.
    if (source != GOTO_MENU_FROM_GAME_OVER || fullScreenCount_ == 0) showFullScreenAdIncrementStats();
}

void AbstractAdInterface::showGameBannerAd_LeftBottom() {
    if (showAds_) {
        showBannerAd(kBannerAtBottom, X_PLACEMENT_DEFAULT);
    } else {
        hideBannerAd();
    }
}

void AbstractAdInterface::showFullScreenAdIncrementStats() {
    // Counts requests, not ads seen: the device bridge may still decline when ads are off.
    ++fullScreenCount_;
    log::debug("AbstractAdInterface::showFullScreenAdIncrementStats - Showing fullscreen ad part2!");
    showFullScreenAd();
}

void AbstractAdInterface::playVungleAdWithType(VUNGLE::VungleTypesEnum type) {
    // Stored before playback, because the report of a watched video does not say which offer
    // started it.
    lastVideoType_ = type;
    playVungleAd();
}

void AbstractAdInterface::adReceivedSuccessfully(AdType type) {
    if (callbacks_) callbacks_->cciAdmobAdReceivedSuccessfully(type);
}

void AbstractAdInterface::failedToReceiveAd(AdType type, const std::string& message) {
    if (callbacks_) callbacks_->cciAdmobFailedToReceiveAd(type, message);
}

void AbstractAdInterface::vungleAdWatchedSuccessfully() {
    if (callbacks_) callbacks_->cciVideoAdWatchedSuccesfully();
    // The reward is paid by a per-frame hook, and those stand still behind the pause panel.
    Director::post([] { Director::get().resume(); });
}

}  // namespace aiora
