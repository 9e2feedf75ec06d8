#pragma once

#include <atomic>

#include "services/ads/AbstractAdInterface.h"

namespace aiora {

// Shows banners, full-screen ads and rewarded videos through the Java class PlomAdmob.
// With ads switched off only the videos remain, since the player asks for those.
class AdmobInterfaceAndroid final : public AbstractAdInterface {
public:
    AdmobInterfaceAndroid(CommonCallbackInterface* callbacks, bool showAds);
    ~AdmobInterfaceAndroid() override;

    static AdmobInterfaceAndroid* getAdmobInterface() { return mThis; }

    void showBannerAd(int y, xPlacement placement) override;
    void hideBannerAd() override;
    void preloadFullScreenAd() override;
    void showFullScreenAd() override;
    void showFullScreenAdAppLovin() override;
    bool isVungleAdAvailable() override;
    void playVungleAd() override;

private:
    static inline std::atomic<AdmobInterfaceAndroid*> mThis = nullptr;
};

// Points the entry points below at the first bridge made; a later one does not take its place.
void initAdmobInterface();

// Entry points for the Java layer's threads.
void adReceivedSuccessfully(int adType);
void failedToReceiveAd(int adType, const char* message);
void vungleAdWatchedSuccessfully();

}  // namespace aiora
