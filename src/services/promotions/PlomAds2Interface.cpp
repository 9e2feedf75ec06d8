/*
 * Keeps the promotions in two lists: one owns the records, the other points into it in the order
 * of display. Downloads add records, and showing an id appends a pointer, reading the picture and
 * address from disk when this run has not downloaded them. The settings file holds both id lists
 * and the addresses, while pictures are files of their own. Public methods take the lock and
 * private helpers expect it held.
 */
#include "services/promotions/PlomAds2Interface.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "platform/FileHelper.h"
#include "platform/PlomSettings.h"
#include "services/ServerText.h"
#include "ui/Localization.h"

namespace aiora {

using namespace engine;

namespace {

constexpr const char* kFileName = "Plomad2Settings.xml";
constexpr const char* kAllAdsKey = "currentAdsAll";
constexpr const char* kVisibleAdsKey = "currentAdsVisible";
// Limits each id list read back from disk; ads that arrive during the run are not counted against
// it.
constexpr std::size_t kMaxStoredAds = 128;

// Saving and loading both build the key here, so a changed format would lose the addresses already
// stored. Id 7 gives "marketUrl7".
std::string urlKey(int id) {
    return fmt::format("marketUrl{}", id);
}

std::string pictureFile(int id) {
    return fmt::format("plomadImage{}.png", id);
}

// Keeps the order of first appearance, so 3, 5, 3 gives 3, 5. The search is linear, which the
// limit keeps short.
template <class T>
std::vector<T> firstDistinct(const std::vector<T>& values) {
    std::vector<T> distinct;
    for (const T& value : values) {
        if (distinct.size() == kMaxStoredAds) break;
        if (std::ranges::find(distinct, value) == distinct.end()) distinct.push_back(value);
    }
    return distinct;
}

PlomAd2 unloadedAd(int id) {
    return {nullptr, "", id, false};
}

}  // namespace

PlomAds2Interface::PlomAds2Interface(CommonCallbackInterface*) : file_(PlomSettings::getSettings(kFileName, false)) {}

// Defined here because the header only declares PlomSettings, and the unique_ptr needs the whole
// type to delete it.
PlomAds2Interface::~PlomAds2Interface() = default;

std::vector<PlomAd2> PlomAds2Interface::getVisibleAds() const {
    const std::lock_guard lock(adsLock_);
    std::vector<PlomAd2> copies;
    for (const PlomAd2* ad : visibleAds_) copies.push_back(*ad);
    return copies;
}

// Stores the ad without showing it; that takes a call of showAdWithId. The null check also lets
// saveAdToDisk dereference the picture of any record marked as loaded.
void PlomAds2Interface::adReceivedSuccessfully(int id, const std::string& url, std::shared_ptr<const Image> picture) {
    if (!picture) {
        log::debug("PlomAds2Interface : adReceivecSuccessfully WITHOUT IMAGE; {}, {}", id, url);
        return;
    }
    log::debug("PlomAds2Interface : adReceivedSuccessfully: {}, {}, {} x {}", id, url, picture->width, picture->height);
    const std::lock_guard lock(adsLock_);
    allAds_.push_back({std::move(picture), url, id, true});
    saveAdToDisk(allAds_.back());
}

void PlomAds2Interface::showAdWithId(int id, bool fromStore) {
    const std::lock_guard lock(adsLock_);
    appendToVisibleAds(id, fromStore);
}

// Drops only the pointers. The records stay, and so does the visible list on disk until the next
// save of the order.
void PlomAds2Interface::clearCurrentlyVisibleAdList() {
    log::debug("PlomAds2Interface : clearCurrentlyVisibleAdList");
    const std::lock_guard lock(adsLock_);
    visibleAds_.clear();
}

// An id restored from the saved list counts here just like one received in this run.
bool PlomAds2Interface::doWeAlreadyHaveThisAd(int id) const {
    const std::lock_guard lock(adsLock_);
    return std::ranges::find(allAds_, id, &PlomAd2::id) != allAds_.end();
}

void PlomAds2Interface::loadSavedAdsData() {
    const std::lock_guard lock(adsLock_);
    log::debug("PlomAds2Interface - loading saved data...!");

    const std::string allList = file_->getStringForKey(kAllAdsKey, "");
    log::debug("loaded ad list: {}", allList);
    const std::vector<std::string> pieces = firstDistinct(cutTerminated(allList, ';'));
    log::debug("Parsed list ids: ");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        log::debug("{} id = {}", i, pieces[i]);
        // Restored records start without picture or address; these are read once the ad is shown.
        allAds_.push_back(unloadedAd(Localization::stringToInteger(pieces[i])));
    }

    const std::string visibleList = file_->getStringForKey(kVisibleAdsKey, "");
    log::debug("visible ad list: {}", visibleList);
    std::vector<int> visibleIds;
    for (const std::string& piece : cutTerminated(visibleList, ';'))
        visibleIds.push_back(Localization::stringToInteger(piece));
    // Calls the helper, not showAdWithId, because the mutex is already held and is not recursive.
    // Passing true keeps the restore from writing: with "4;9;" saved, a write after the first step
    // would leave only "4;" on disk.
    for (int id : firstDistinct(visibleIds)) appendToVisibleAds(id, true);
}

void PlomAds2Interface::appendToVisibleAds(int id, bool fromStore) {
    log::debug("PlomAds2Interface : showAdWithId: {}", id);
    if (std::ranges::any_of(visibleAds_, [id](const PlomAd2* ad) { return ad->loaded && ad->id == id; })) return;

    const auto first = std::ranges::find(allAds_, id, &PlomAd2::id);
    if (first == allAds_.end()) {
        // The new record goes to the end of the deque, so pointers taken earlier stay valid.
        visibleAds_.push_back(&loadAdFromDisk(id));
    } else {
        if (!first->loaded) {
            // Loading fills the last record of the id, which need not be the one that is shown.
            const PlomAd2& last = loadAdFromDisk(id);
            // With a restored and a downloaded record of id 7, the search above finds the restored
            // one and loadAdFromDisk fills the downloaded one, so the result is copied over. With
            // a single record both are the same and the copy changes nothing.
            first->picture = last.picture;
            first->url = last.url;
        }
        visibleAds_.push_back(&*first);
    }
    if (!fromStore) saveAdOrderToDisk();
}

// Leaves the loaded flag as it was, since that stands for a download and not for a read from disk.
// An unknown id gets a new record, even when no picture can be read for it.
PlomAd2& PlomAds2Interface::loadAdFromDisk(int id) {
    const auto last = std::ranges::find(allAds_.rbegin(), allAds_.rend(), id, &PlomAd2::id);
    PlomAd2& ad = last != allAds_.rend() ? *last : allAds_.emplace_back(unloadedAd(id));
    const std::string fileName = pictureFile(id);
    log::debug("Loading ad {} with name {} from disk...", id, fileName);
    ad.url = file_->getStringForKey(urlKey(id), "");
    ad.picture = FileHelper::readImage(fileName);
    if (ad.picture) {
        log::debug("Success!");
    } else {
        log::debug("Error loading file: {}", fileName);
    }
    return ad;
}

void PlomAds2Interface::saveAdToDisk(const PlomAd2& ad) {
    // What came from disk is already there, so only downloads are written.
    if (!ad.loaded) return;
    file_->setStringForKey(urlKey(ad.id), ad.url);
    FileHelper::saveImage(pictureFile(ad.id), *ad.picture);
}

void PlomAds2Interface::saveAdOrderToDisk() {
    std::string allList, visibleList;
    // Each id is followed by a semicolon, the last one too, as loadSavedAdsData expects: 4 and 9
    // become "4;9;".
    for (const PlomAd2& ad : allAds_) allList += fmt::format("{};", ad.id);
    for (const PlomAd2* ad : visibleAds_) visibleList += fmt::format("{};", ad->id);
    file_->setStringForKey(kAllAdsKey, allList);
    file_->setStringForKey(kVisibleAdsKey, visibleList);
    file_->flush();
}

}  // namespace aiora
