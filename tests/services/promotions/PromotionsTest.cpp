/*
 * Checks how promotions are downloaded, shown and found again after a restart. Downloads enter
 * through free functions that name no bridge, and the results are read from the bridge that
 * start() has built. What passes from one bridge to the next lies in the data files.
 */
#include <gmock/gmock.h>

#include "platform/PlomSettings.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "support/EngineFixture.h"
#include "support/SamplePicture.h"

namespace aiora {
namespace {

using testing::ElementsAre;
using testing_support::samplePicture;

class Promotions : public testing_support::EngineFixture {
protected:
    // The old bridge goes first, so it cannot touch the file once the lists are written, and the
    // new one reads them. An empty first list leaves the file alone, which makes the call a plain
    // restart.
    void start(const std::string& all = "", const std::string& visible = "") {
        bridge.reset();
        if (!all.empty()) {
            const auto file = PlomSettings::getSettings("Plomad2Settings.xml", false);
            file->setStringForKey("currentAdsAll", all);
            file->setStringForKey("currentAdsVisible", visible);
        }
        bridge.emplace(nullptr);
        bridge->checkForNewPlomAdsAndDownloadThem();
    }

    static void download(int id, const char* url, const std::string& picture) {
        adDataReceived(id, url, picture.data(), static_cast<int>(picture.size()));
    }

    std::vector<int> visibleIds() const {
        std::vector<int> ids;
        for (const PlomAd2& ad : bridge->getVisibleAds()) ids.push_back(ad.id);
        return ids;
    }

    std::optional<PlomAds2InterfaceAndroid> bridge;
};

TEST_F(Promotions, AreThereAfterARestartWithoutAnyAnswer) {
    start();
    download(12, "https://a.example/?x=1&y=2", samplePicture(12));
    download(7, "market://b", samplePicture(7));
    // The list follows the order of showing, not of download, and the repeated 7 adds no second
    // entry.
    for (int id : {7, 12, 7}) showAdWithId(id);
    EXPECT_THAT(visibleIds(), ElementsAre(7, 12));
    clearCurrentlyVisibleAdList();

    // No ad was shown after the clearing, yet the restart must still find the earlier two.
    start();
    ASSERT_THAT(visibleIds(), ElementsAre(7, 12));
    const PlomAd2 ad = bridge->getVisibleAds()[1];
    EXPECT_EQ(ad.url, "https://a.example/?x=1&y=2");
    ASSERT_TRUE(ad.picture);
    EXPECT_EQ(ad.picture->width, 12);
}

TEST_F(Promotions, BadDownloadsKeepNothing) {
    start();
    // Each download lacks one thing: a valid id, a link, readable bytes, or any bytes behind the
    // length of 10.
    download(-1, "https://a.example", samplePicture(8));
    download(1, nullptr, samplePicture(8));
    download(2, "https://a.example", "not a picture");
    adDataReceived(3, "https://a.example", nullptr, 10);
    for (int id : {-1, 1, 2, 3}) EXPECT_FALSE(isAdWithIdAlreadyDownloaded(id)) << id;
}

TEST_F(Promotions, StoredListsLoseRepeatsLooseEndsAndWhatIsTooMuch) {
    // An id counts once its separator follows, so the 9 at the end is dropped, and of repeats the
    // first stays: 7;7;5; gives 7 and 5.
    start("5;7;5;9", "7;7;5;");
    EXPECT_THAT(visibleIds(), ElementsAre(7, 5));
    EXPECT_FALSE(isAdWithIdAlreadyDownloaded(9));

    std::string many;
    for (int id = 1; id <= 130; ++id) many += std::to_string(id) + ";";
    start(many);
    EXPECT_TRUE(isAdWithIdAlreadyDownloaded(128));
    EXPECT_FALSE(isAdWithIdAlreadyDownloaded(129));
}

TEST_F(Promotions, APictureThatWasHandedOutOutlivesItsReplacement) {
    start();
    download(4, "https://a.example", samplePicture(16));
    showAdWithId(4);
    // After this the picture comes from the file and no longer from the download.
    start();

    const PlomAd2 shown = bridge->getVisibleAds().front();
    download(4, "https://b.example", samplePicture(24));
    showAdWithId(4);
    EXPECT_EQ(bridge->getVisibleAds().front().picture->width, 24);
    EXPECT_EQ(shown.picture->width, 16);
    EXPECT_EQ(shown.url, "https://a.example");
}

}  // namespace
}  // namespace aiora
