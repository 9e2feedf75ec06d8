/*
 * Opens the reward wall through Java and passes completed offers to the registered bridge, whose
 * base class queues them for payment.
 */
#include "services/rewards/TapJoyInterfaceAndroid.h"

#include "app/Settings.h"

namespace aiora {

namespace {

std::atomic<TapJoyInterfaceAndroid*> gTapJoyInterface = nullptr;

}  // namespace

TapJoyInterfaceAndroid::TapJoyInterfaceAndroid(CommonCallbackInterface* callbacks)
    : AbstractTapJoyInterface(callbacks) {
    initAndroidClass("com/plomvik/common/PlomGetJar");
    // Set first, since initTapJoyInterface reads it to find the bridge to register.
    mThis = this;
    initTapJoyInterface();
}

TapJoyInterfaceAndroid::~TapJoyInterfaceAndroid() {
    if (mThis == this) mThis = nullptr;
    TapJoyInterfaceAndroid* self = this;
    // Leaves the global untouched when another bridge is registered.
    gTapJoyInterface.compare_exchange_strong(self, nullptr);
}

void initTapJoyInterface() {
    TapJoyInterfaceAndroid* none = nullptr;
    gTapJoyInterface.compare_exchange_strong(none, TapJoyInterfaceAndroid::getTapJoyInstance());
}

void TapJoyInterfaceAndroid::showOfferWall() {
    showOfferWall(kRewardWallProduct1);
}

void TapJoyInterfaceAndroid::showOfferWall(const std::string& productId) {
    // Set before the call, so the flag is already in place when Java opens the wall.
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("showRewardWall", productId);
}

void purchaseComplete(const char* productId, int amount) {
    // One load serves both the test and the call, so both see the same pointer. A null product
    // becomes an empty string, because std::string cannot be built from null.
    if (auto* bridge = gTapJoyInterface.load()) {
        bridge->purchaseCompleted(productId ? productId : "", amount);
    }
}

}  // namespace aiora
