/*
 * Carries the advertising calls to Java and Java's reports back. Outgoing calls go through
 * callJava(), most of them only while ads are on. Reports arrive in the free functions at the end,
 * which find the object through a global pointer and drop the report when there is none. Ads and
 * videos that cover the game first set a flag in Settings, which the next gameResumed() uses up.
 */
#include "services/ads/AdmobInterfaceAndroid.h"

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace aiora {

using namespace engine;

namespace {

// Atomic, because Java's threads read it while the game creates or destroys the bridge.
std::atomic<AdmobInterfaceAndroid*> gAdmobAndroidInterface = nullptr;

}  // namespace

AdmobInterfaceAndroid::AdmobInterfaceAndroid(CommonCallbackInterface* callbacks, bool showAds)
    : AbstractAdInterface(callbacks, showAds) {
    initAndroidClass("com/plomvik/common/PlomAdmob");
    // Set before the next call, which publishes the bridge for the reports from Java.
    mThis = this;
    initAdmobInterface();
}

AdmobInterfaceAndroid::~AdmobInterfaceAndroid() {
    if (mThis == this) mThis = nullptr;
    AdmobInterfaceAndroid* self = this;
    // Clears the pointer only if it still means this object, so another bridge's entry survives.
    // The exchange writes to its first argument when it fails, hence the local copy.
    gAdmobAndroidInterface.compare_exchange_strong(self, nullptr);
}

void initAdmobInterface() {
    AdmobInterfaceAndroid* none = nullptr;
    // Fills the pointer only while it is null: a bridge that is already published stays.
    gAdmobAndroidInterface.compare_exchange_strong(none, AdmobInterfaceAndroid::getAdmobInterface());
}

// A negative y, such as kBannerAtBottom, goes through unchanged. Otherwise y is turned over: 100
// on a screen 800 high becomes 700.
void AdmobInterfaceAndroid::showBannerAd(int y, xPlacement placement) {
    if (!currentlyShowingAds()) return;
    // Java counts from the top of the screen.
    callJava("showBannerAd", y < 0 ? y : static_cast<int>(winSize().height - static_cast<float>(y)), placement);
}

void AdmobInterfaceAndroid::hideBannerAd() {
    if (currentlyShowingAds()) callJava("hideBannerAd");
}

void AdmobInterfaceAndroid::preloadFullScreenAd() {
    if (!currentlyShowingAds()) return;
    log::debug("AdmobInterfaceAndroid::preloadFullScreenAd!");
    callJava("preloadFullScreenAd");
}

void AdmobInterfaceAndroid::showFullScreenAd() {
    if (!currentlyShowingAds()) return;
    log::debug("AdmobInterfaceAndroid::showFullScreenAd - Showing fullscreen ad part3!");
    // Returning from the ad resumes the game, and without this flag that would bring up another
    // ad. It is set after the test above, so a declined ad leaves no flag behind.
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("showFullScreenAd");
}

void AdmobInterfaceAndroid::showFullScreenAdAppLovin() {
    if (!currentlyShowingAds()) return;
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("showFullScreenAdAppLovin");
}

bool AdmobInterfaceAndroid::isVungleAdAvailable() {
    log::debug("Is vungle ad available?!");
    const bool available = callJava<bool>("isVungleAdAvailable");
    log::debug("Returned {}", available ? "TRUE" : "FALSE");
    return available;
}

// Does not ask whether ads are on: a rewarded video is the player's choice and plays either way.
void AdmobInterfaceAndroid::playVungleAd() {
    log::debug("Playing vungle ad !!!!");
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("playVungleAd");
}

void adReceivedSuccessfully(int adType) {
    log::debug("adReceivedSuccessfully");
    // Loaded once, so the test and the call use the same pointer even if the global changes in
    // between.
    if (auto* bridge = gAdmobAndroidInterface.load()) bridge->adReceivedSuccessfully(AdType{adType});
}

void failedToReceiveAd(int adType, const char* message) {
    log::debug("failedToReceiveAd");
    if (auto* bridge = gAdmobAndroidInterface.load()) {
        // A std::string must not be built from a null pointer, so a missing message becomes an
        // empty one.
        bridge->failedToReceiveAd(AdType{adType}, message ? message : "");
    }
}

void vungleAdWatchedSuccessfully() {
    log::debug("vungleAdWatchedSuccessfully");
    if (auto* bridge = gAdmobAndroidInterface.load()) {
        log::debug("Awarding user!");
        bridge->vungleAdWatchedSuccessfully();
    }
}

}  // namespace aiora
