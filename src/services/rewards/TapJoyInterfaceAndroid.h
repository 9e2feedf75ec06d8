#pragma once

#include <atomic>

#include "services/rewards/AbstractTapJoyInterface.h"

namespace aiora {

// Opens the reward wall through the Java class PlomGetJar.
// A completed offer comes back through the entry point below.
class TapJoyInterfaceAndroid final : public AbstractTapJoyInterface {
public:
    explicit TapJoyInterfaceAndroid(CommonCallbackInterface* callbacks);
    ~TapJoyInterfaceAndroid() override;

    static TapJoyInterfaceAndroid* getTapJoyInstance() { return mThis; }

    void showOfferWall() override;
    void showOfferWall(const std::string& productId) override;

private:
    static inline std::atomic<TapJoyInterfaceAndroid*> mThis = nullptr;
};

// Points the entry point below at the first bridge made; a later one does not take its place.
void initTapJoyInterface();

// Entry point for the Java layer's threads.
void purchaseComplete(const char* productId, int amount);

}  // namespace aiora
