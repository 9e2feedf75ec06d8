/*
 * Connects the promotions to their Java class in both directions. Requests go out through the
 * bridge object, and answers enter through free functions that look up the registered bridge and
 * do nothing, or answer false, when there is none.
 */
#include "services/promotions/PlomAds2InterfaceAndroid.h"

#include "engine/core/Log.h"
#include "services/DownloadedPicture.h"

namespace aiora {

using namespace engine;

namespace {

std::atomic<PlomAds2InterfaceAndroid*> gPlomAds2InterfacePointer = nullptr;

PlomAds2InterfaceAndroid* promotions() {
    return gPlomAds2InterfacePointer;
}

}  // namespace

PlomAds2InterfaceAndroid::PlomAds2InterfaceAndroid(CommonCallbackInterface* callbacks) : PlomAds2Interface(callbacks) {
    initAndroidClass("com/plomvik/common/PlomAds2");
    // Must come before the next call, which registers whatever this pointer holds.
    mThis = this;
    initPlomAdsPointer();
}

PlomAds2InterfaceAndroid::~PlomAds2InterfaceAndroid() {
    if (mThis == this) mThis = nullptr;
    PlomAds2InterfaceAndroid* self = this;
    // Clears the global only if it still points here. On a mismatch the exchange writes the other
    // bridge into the local variable and leaves the global alone.
    gPlomAds2InterfacePointer.compare_exchange_strong(self, nullptr);
}

void initPlomAdsPointer() {
    PlomAds2InterfaceAndroid* none = nullptr;
    // With bridge A registered, making B moves mThis to B but leaves this global at A.
    gPlomAds2InterfacePointer.compare_exchange_strong(none, PlomAds2InterfaceAndroid::getPlomAds2InterfaceAndroid());
}

void PlomAds2InterfaceAndroid::checkForNewPlomAdsAndDownloadThem() {
    // The saved ads come first, so that they can be shown, and their ids are known, before Java is
    // asked.
    loadSavedAdsData();
    callJava("refreshAndDownloadNewAds");
}

void PlomAds2InterfaceAndroid::openAdUrl(const std::string& url) {
    callJava("openUrl", url);
}

void clearCurrentlyVisibleAdList() {
    if (auto* bridge = promotions()) bridge->clearCurrentlyVisibleAdList();
}

void showAdWithId(int id) {
    // False makes each id that Java adds save the new order to disk.
    if (auto* bridge = promotions()) bridge->showAdWithId(id, false);
}

bool isAdWithIdAlreadyDownloaded(int id) {
    const auto* bridge = promotions();
    return bridge && bridge->doWeAlreadyHaveThisAd(id);
}

void adDataReceived(int id, const char* url, const char* bytes, int length) {
    log::debug("adDataReceived");
    auto* bridge = promotions();
    if (!bridge || !bytes || !url || id < 0) return;
    log::debug("PLOMADS 2 AD RECEIVED!!!");
    auto picture = decodeDownloadedPicture(bytes, length);
    if (picture) log::debug("PLOMADS 2 Image parsed successfully!");
    // A picture that failed to decode is passed on as null, and the receiver logs and drops it.
    bridge->adReceivedSuccessfully(id, url, std::move(picture));
}

}  // namespace aiora
