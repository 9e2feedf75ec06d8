#pragma once

#include <atomic>

#include "services/promotions/PlomAds2Interface.h"

namespace aiora {

// Asks the Java class PlomAds2 for the current promotions, and to open one that was tapped.
// Its answers come back through the entry points below.
class PlomAds2InterfaceAndroid final : public PlomAds2Interface {
public:
    explicit PlomAds2InterfaceAndroid(CommonCallbackInterface* callbacks);
    ~PlomAds2InterfaceAndroid() override;

    static PlomAds2InterfaceAndroid* getPlomAds2InterfaceAndroid() { return mThis; }

    void checkForNewPlomAdsAndDownloadThem() override;
    void openAdUrl(const std::string& url) override;

private:
    static inline std::atomic<PlomAds2InterfaceAndroid*> mThis = nullptr;
};

// Points the entry points below at the first bridge made; a later one does not take its place.
void initPlomAdsPointer();

// Entry points for the Java layer's threads.
void clearCurrentlyVisibleAdList();
void showAdWithId(int id);
bool isAdWithIdAlreadyDownloaded(int id);
void adDataReceived(int id, const char* url, const char* bytes, int length);

}  // namespace aiora
