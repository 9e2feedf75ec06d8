#include "services/rewards/TapJoyInterfaceAndroid.h"

#include "app/Settings.h"

namespace aiora {

TapJoyInterfaceAndroid::TapJoyInterfaceAndroid(CommonCallbackInterface* callbacks)
    : AbstractTapJoyInterface(callbacks) {
    initAndroidClass("com/plomvik/common/PlomGetJar");
    mThis = this;
}

TapJoyInterfaceAndroid::~TapJoyInterfaceAndroid() {
    if (mThis == this) mThis = nullptr;
}

void TapJoyInterfaceAndroid::showOfferWall() {
    showOfferWall(kRewardWallProduct1);
}

void TapJoyInterfaceAndroid::showOfferWall(const std::string& productId) {
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("showRewardWall", productId);
}

void purchaseComplete(const char* productId, int amount) {
    if (auto* bridge = TapJoyInterfaceAndroid::getTapJoyInstance()) {
        bridge->purchaseCompleted(productId ? productId : "", amount);
    }
}

}  // namespace aiora
