#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/BaseClassAndroid.h"
#include "services/promotions/PlomAd2.h"

namespace aiora {

class CommonCallbackInterface;
class PlomSettings;

// The maker's own promotions, for the pause panel's carousel. The Java layer says which to show, from its own
// threads; they are cached on disk so that the last known ones are there before, or without, its answer.
class PlomAds2Interface : public BaseClassAndroid {
public:
    explicit PlomAds2Interface(CommonCallbackInterface* callbacks);
    ~PlomAds2Interface() override;

    virtual void checkForNewPlomAdsAndDownloadThem() = 0;
    virtual void openAdUrl(const std::string& url) = 0;

    // Copies, the most important first: nothing that arrives later changes them.
    std::vector<PlomAd2> getVisibleAds() const;

    void adReceivedSuccessfully(int id, const std::string& url, std::shared_ptr<const engine::Image> picture);
    void showAdWithId(int id, bool fromStore);
    void clearCurrentlyVisibleAdList();
    bool doWeAlreadyHaveThisAd(int id) const;

protected:
    void loadSavedAdsData();

private:
    // All of these need adsLock_ held.
    void appendToVisibleAds(int id, bool fromStore);
    PlomAd2& loadAdFromDisk(int id);
    void saveAdToDisk(const PlomAd2& ad);
    void saveAdOrderToDisk();

    std::unique_ptr<PlomSettings> file_;
    std::deque<PlomAd2> allAds_;  // A deque, so that growing does not move what visibleAds_ points to.
    std::vector<const PlomAd2*> visibleAds_;
    mutable std::mutex adsLock_;
};

}  // namespace aiora
