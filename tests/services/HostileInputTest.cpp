// These earn their keep under the sanitizers: the asan preset for the mutations, the tsan preset for the threads.

#include <algorithm>
#include <fstream>
#include <random>
#include <thread>

#include "app/Settings.h"
#include "engine/storage/Files.h"
#include "model/SettingsPlayer.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/messages/MessageStore.h"
#include "services/messages/PlomMsgAndroid.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "services/rewards/TapJoyInterfaceAndroid.h"
#include "services/scores/PictureDataHolder.h"
#include "services/scores/ScoreDataHolder.h"
#include "services/scores/ScoreDataListForGame.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "support/GameFixture.h"
#include "support/SamplePicture.h"

namespace aiora {
namespace {

using testing_support::samplePicture;

// The seeds already hold awkward values, so that a light mutation lands near them: the largest
// 32-bit int, a score beyond it, a level score left empty, one that is no number, and a record
// with an empty id.
constexpr const char* kScoreReply = "Ann\\B_11_500_3_100,200,2147483647;*__70_1_70,,1;Zoë_13_99999999999_5_-1,x";
constexpr const char* kScoreList = "Ann_11_9_2_3_;Bob_12_8_1_2_;";
constexpr const char* kMessageReply = "1;0~m1~s1~Ann & 🦉~r1~0;2~m2~3~Bob~r1~;9~m3~s3~Zoë~r1~x";

class HostileInput : public testing_support::GameFixture {
protected:
    static FacebookInterfaceAndroid* social() { return settings()->getFacebookInterface(); }

    std::size_t below(std::size_t limit) { return random_() % limit; }

    // Makes one to four edits in its own copy of the text. An erase can empty it, and the loop
    // must then stop, because below(0) would divide by zero.
    std::string mutated(std::string text) {
        constexpr std::string_view kMeaningful = ";_~,#<>&-9\\\xFF";
        for (std::size_t edits = 1 + below(4); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = below(text.size());
            switch (below(5)) {
                case 0: text[at] = static_cast<char>(random_()); break;
                case 1: text[at] ^= static_cast<char>(1 << below(8)); break;
                case 2: text.insert(at, 1, kMeaningful[below(kMeaningful.size())]); break;
                // One to twelve bytes go, fewer near the end, where erase stops at the last byte.
                case 3: text.erase(at, 1 + below(12)); break;
                default: text.insert(at, text.substr(below(text.size()), below(40)));
            }
        }
        return text;
    }

    // Replaces a data file by a mutation of the contents.
    void damage(const std::string& file, const std::string& contents) {
        std::ofstream(dataPath(file), std::ios::binary) << mutated(contents);
    }

    std::string contents(const std::string& file) const { return engine::readFile(dataPath(file)).value(); }

    // Four values belong to each pixel, so a picture of 16 by 16 must hold 1024. A size that
    // promises more than was decoded fails here.
    static bool isWhole(const engine::Image& picture) {
        return picture.width > 0 && std::ssize(picture.pixels) == 4 * picture.width * picture.height;
    }

private:
    // The seed is fixed and each test gets a fresh fixture, so a failure comes back with the same
    // mutations when the same build runs again.
    std::mt19937 random_{8};
};

TEST_F(HostileInput, MutatedScoreListsStillGiveOrderedRankings) {
    for (int i = 0; i < 20'000; ++i) {
        fbServerReplyReceived(i % 2, mutated(kScoreReply).c_str());
        const ScoreDataListForGame list(1 + i % 6);
        // Equal scores may follow each other; a score higher than the one before it fails.
        ASSERT_TRUE(std::ranges::is_sorted(list.getEntries(), std::greater(), &ScoreDataForGame::score));
        // The type runs through -1, 0, 1 and 2, so calls that name a list mix with calls that name
        // none.
        scoreDataAcquired(mutated(kScoreList).c_str(), i % 4 - 1);
        ASSERT_LE(social()->getFewScoresForLevel(LEVEL_1).size(), 3u);
        social()->fetchImagesForLastScores();
    }
}

TEST_F(HostileInput, WhateverAReplyBringsIsReadBackFromTheStore) {
    AbstractPlomMsg* bridge = settings()->getPlomMsg();
    for (int batch = 0; batch < 400; ++batch) {
        // Without this the next store would read back the messages of the batches before, and the
        // lists would grow from batch to batch.
        std::remove(dataPath("datastore.xml").c_str());
        MessageStore store;
        for (int i = 0; i < 100; ++i) androidPlomMsgReceived(mutated(kMessageReply).c_str());
        bridge->update(&store);
        // The second store knows just what the file tells it. Equality therefore demands that
        // whatever is stripped from a text for the file is stripped in memory too.
        ASSERT_EQ(MessageStore().getMessages(), store.getMessages());
    }
}

TEST_F(HostileInput, MutatedPicturesAreWholeOrDropped) {
    const std::string files[] = {samplePicture(16), samplePicture(16, engine::ImageFormat::Png)};
    int whole = 0;
    for (int i = 0; i < 18'000; ++i) {
        // A new id each time, because the holder keeps the first good picture of an id and would
        // go on answering with that one.
        const std::string id = std::to_string(i), bytes = mutated(files[i % 2]);
        pictureDataAcquired(id.c_str(), bytes.data(), static_cast<int>(bytes.size()), SCORE_FRIENDS);
        settings()->getPictureDataHolder()->update();
        if (const engine::Image* picture = settings()->getPictureDataHolder()->getPictureForId(id)) {
            ASSERT_TRUE(isWhole(*picture));
            ++whole;
        }
        // The holder keeps every picture, and a mutated one may claim to be large.
        if (i % 500 == 499) restart();
    }
    // Dropping all the pictures would pass the loop as well, so at least one must have come
    // through.
    EXPECT_GT(whole, 0);
}

TEST_F(HostileInput, MutatedFilesStillLoad) {
    const std::string picture = samplePicture(16);
    // One ad and three messages first take the regular way in, so that the contents damaged below
    // are those the game itself has written.
    adDataReceived(5, "https://a.example", picture.data(), static_cast<int>(picture.size()));
    showAdWithId(5);
    androidPlomMsgReceived(kMessageReply);
    settings()->update(0);
    const std::string messages = contents("datastore.xml"), ads = contents("Plomad2Settings.xml"),
                      poster = contents("plomadImage5.png");

    for (int i = 0; i < 700; ++i) {
        damage("datastore.xml", messages);
        const std::size_t kept = MessageStore().getMessages().size();
        // The messages stand or fall together: damage that the checksum notices costs all three,
        // and damage that misses them costs none. One or two left would mean that part of a broken
        // list was believed.
        ASSERT_TRUE(kept == 0 || kept == 3);

        damage("Plomad2Settings.xml", ads);
        damage("plomadImage5.png", poster);
        PlomAds2InterfaceAndroid promotions(nullptr);
        promotions.checkForNewPlomAdsAndDownloadThem();
        // An ad may lose its picture and still be listed; a picture with missing pixels may not
        // appear.
        for (const PlomAd2& ad : promotions.getVisibleAds()) ASSERT_TRUE(!ad.picture || isWhole(*ad.picture));
    }
}

// Runs on several threads at once, so it keeps to the free functions and to a picture that the
// threads share and none of them changes.
void callEveryEntryPoint(int turn, const std::string& picture) {
    const int length = static_cast<int>(picture.size());
    for (int action : {0, 5, 10, 40, 41, 49}) actionComplete(action, turn);
    requestDialogFinished(turn, turn % 2, true, "11~12");
    fbServerReplyReceived(turn % 2, kScoreReply);
    scoreDataAcquired(kScoreList, turn % 2);
    pictureDataAcquired("11", picture.data(), length, SCORE_FRIENDS);
    calculateCheckSumAndroid("11", turn, 1);
    purchaseComplete(kRewardWallProduct1, 1);
    adReceivedSuccessfully(0);
    failedToReceiveAd(0, "none");
    vungleAdWatchedSuccessfully();
    // Four ad ids go round, so the threads ask for, download and show the same ads at the same
    // time.
    if (!isAdWithIdAlreadyDownloaded(turn % 4)) adDataReceived(turn % 4, "https://a.example", picture.data(), length);
    clearCurrentlyVisibleAdList();
    showAdWithId(turn % 4);
    androidPlomMsgReceived(kMessageReply);
}

TEST_F(HostileInput, ThreadsCallEveryEntryPointDuringFrames) {
    constexpr int kThreads = 4, kTurns = 60;
    launchMenu();
    const int coinsBefore = player()->getCoins();
    const std::string picture = samplePicture(16);
    std::atomic<int> running = kThreads;
    // Declared after the picture and the counter, which the threads hold by reference: locals are
    // destroyed in reverse order, so the threads are joined before either is gone.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            for (int turn = 0; turn < kTurns; ++turn) callEveryEntryPoint(turn, picture);
            --running;
        });
    }

    // What the screens do meanwhile.
    for (int frame = 0; running > 0; ++frame) {
        // Purchases and watched videos wake a paused director, and this makes that happen amid the
        // calls of the other threads.
        if (frame % 7 == 0) engine::Director::get().pause();
        frames();
        const ScoreDataListForGame friends(LEVEL_1);
        for (const ScoreDataForGame& entry : friends.getEntries())
            settings()->getPictureDataHolder()->createSpriteForFaboID(entry);
        for (const PlomAd2& ad : settings()->getPlomAds2()->getVisibleAds())
            EXPECT_TRUE(ad.picture && isWhole(*ad.picture));
        // A reply fills the rows on the thread that brings it, so the lock has to span both the
        // lookup of the row and the write to it.
        const std::lock_guard lock(social()->scoreDataLock());
        if (ScoreDataModel* row = settings()->getScoreData(SCORE_GLOBAL)->getRow(0)) row->shown = true;
    }
    // The loop can end on a paused frame with rewards still waiting. A reward may need a second
    // update before it is paid, and three frames leave room for that.
    engine::Director::get().resume();
    frames(3);

    // Every reward pays 1000; the videos, which merge, add 200 each.
    EXPECT_GE(player()->getCoins() - coinsBefore, kThreads * kTurns * 1000);
    // All 240 replies bring the same three ids, and an id is taken once.
    EXPECT_EQ(settings()->getMsgStore()->getMessages().size(), 3u);
}

}  // namespace
}  // namespace aiora
