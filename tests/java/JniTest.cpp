/*
 * Drives the bridges between the game and Java in both directions inside a real JVM. The game's
 * own interfaces call into Java, and a probe class on the Java side fires the callbacks, throws on
 * demand and reports how text arrived. Results show up in the settings and their stores, in the
 * notices for the player, or in the log, which a LogRecord collects from its creation on.
 * Callbacks can need a settle before the game has taken them in. Several tests cover failure and
 * shutdown, where a call must come to nothing without harming the next one.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

#include "JavaFixture.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "model/SettingsPlayer.h"
#include "platform/URLHelper.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/messages/MessageStore.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "services/rewards/AbstractTapJoyInterface.h"
#include "services/scores/PictureDataHolder.h"
#include "services/scores/ScoreDataHolder.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/AchievementManager.h"

namespace aiora {
namespace {

using engine::jni::callStatic;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::LogRecord;

constexpr const char* kMethodMissing = "METHOD ID WAS NULL";

class Jni : public testing_support::JavaFixture {
protected:
    void SetUp() override { startAs("Ann"); }
};

TEST_F(Jni, EveryBridgeFindsItsJavaMethods) {
    // Set up before the first call, since the check at the end relies on the log of all of them: a
    // bridge that fails to find its method would show there.
    const LogRecord log;
    AbstractAdInterface* ads = settings()->getAdInterface();
    ads->setWhetherToShowAds(true);
    ads->showGameBannerAd_LeftBottom();
    ads->hideBannerAd();
    ads->preloadFullScreenAd();
    ads->showFullScreenAd();
    ads->showFullScreenAdAppLovin();
    EXPECT_FALSE(ads->isVungleAdAvailable());
    settings()->getPlomAds2()->checkForNewPlomAdsAndDownloadThem();

    GoogleAnalyticsInterface* analytics = settings()->getAnalyticsInterface();
    analytics->setCustomDimension(DIMENSION_MAX_LEVEL, "Coast");
    analytics->setCustomMetric(METRIC_LIVES, 3);
    analytics->sendView("menu");
    analytics->sendEvent("game", "over", "", 1);
    analytics->dispatchStoredEventsImmediately();

    GooglePlayServiceAndroid* games = settings()->getGooglePlayServices();
    games->uploadNewScores();
    games->unlockAchievement("aiora_level_2");
    games->incrementAchievement("aiora_rounds_10", 1);
    games->signOut();
    EXPECT_FALSE(games->currentlyConnected());

    // Logging in asks for the id, the name, the token, the scores, the pictures and the messages.
    EXPECT_TRUE(social()->isConnectedToInternet());
    logIn();
    EXPECT_TRUE(settings()->getPictureDataHolder()->getPictureForId(social()->getUniqueID()));
    EXPECT_EQ(log.count("PlomMsg state : MSGS_READY"), 1);
    social()->logoutUser();
    settle();
    EXPECT_FALSE(social()->currentlyLoggedIn());
    // Logging out also clears the friends' scores that the login brought.
    EXPECT_FALSE(settings()->getScoreData(SCORE_FRIENDS)->getRow(0));

    EXPECT_EQ(log.count(kMethodMissing), 0);
}

TEST_F(Jni, WhereAPlatformScreenWouldOpenThePlayerGetsANotice) {
    GooglePlayServiceAndroid* games = settings()->getGooglePlayServices();
    // Each entry pairs an action with a part of the notice it must raise. The actions run in this
    // order on one game, so the login of the first is in effect for those after it.
    const std::pair<std::function<void()>, const char*> kButtons[] = {
        {[] { social()->authorizeUser(); }, "logged in as Ann"},
        {[] { social()->inviteFriends("Join me"); }, "no invitations"},
        {[] { social()->likeUs(); }, "like"},
        {[] { social()->spawnRequestDialog(FB_REQUEST_LIFE_REQUEST, "Help", "Lives", ""); }, "no friends"},
        {[] { settings()->getAdInterface()->playVungleAd(); }, "no video"},
        {[] { settings()->getTapJoyInterface()->showOfferWall(); }, "no offers"},
        {[] { settings()->getPlomAds2()->openAdUrl("https://a.example"); }, "https://a.example"},
        {[] { URLHelper::openURL("market://aiora"); }, "market://aiora"},
        {BaseClassAndroid::openVossaMail, "Mail cannot be sent"},
        {BaseClassAndroid::openLicenseUrl, "stay on this computer"},
        {[=] { games->startSignIn(); }, "logged in as Ann.\nYour leaderboards"},
        {[=] { games->showLeaderboards(); }, "Leaderboard\n1. Ann"},
        {[=] { games->showLeaderboardsForLevel(LEVEL_3); }, "level 3"},
        {[=] { games->showAchievements(); }, "Achievements"},
    };
    for (const auto& [press, expected] : kButtons) {
        press();
        // Taking the notices also empties them, so each action is judged by its own.
        EXPECT_THAT(notices(), HasSubstr(expected));
    }
    settle();
    // None of these screens may pay out, not even the video and the offers that would earn a
    // reward.
    EXPECT_EQ(player()->getCoins(), 0);
}

TEST_F(Jni, AllCallbacksArriveFromAJavaThreadAndBadArgumentsAreDropped) {
    const LogRecord log;
    // The first word says whether the callbacks found a game to run on; after the game has stopped
    // the same call answers false.
    EXPECT_EQ(callStatic<std::string>(kProbe, "callEveryCallback"), "true -3");

    EXPECT_EQ(social()->getFbActionState(), FB_STATE_FAILED);
    EXPECT_EQ(log.count("saving user data: 1234"), 1);
    EXPECT_EQ(settings()->getScoreData(SCORE_FRIENDS)->getRow(0)->name, "Owl 🦉");
    EXPECT_EQ(settings()->getScoreData(SCORE_GLOBAL)->getRow(0)->name, "Zoë");
    // Taking the dialog out of an empty optional would throw and so fail the test.
    const DialogFinishedData dialog = settings()->getAchievementManager()->takeFinishedDialog().value();
    EXPECT_EQ(std::tuple(dialog.dialogId, dialog.type, dialog.success), std::tuple(5, FB_REQUEST_LIFE_GIFT, true));
    EXPECT_THAT(dialog.receiverIds, ElementsAre("11", "12"));
    EXPECT_EQ(log.count("Ad received successfully: 3"), 1);
    EXPECT_EQ(log.count("Failed to receive ad: no fill"), 1);
    EXPECT_THAT(settings()->getPlomAds2()->getVisibleAds(),
                ElementsAre(testing::Field(&PlomAd2::url, "https://a.example")));
    EXPECT_FALSE(isAdWithIdAlreadyDownloaded(8));

    settle();
    EXPECT_EQ(player()->getCoins(), 7000 + 200);
    EXPECT_FALSE(settings()->getPictureDataHolder()->getPictureForId("bad"));

    // The stand-ins encode their JPEGs themselves: the portrait keeps its sky at the top and its cream at the foot.
    const engine::Image* portrait = settings()->getPictureDataHolder()->getPictureForId("11");
    ASSERT_TRUE(portrait);
    // A pixel has four bytes and rows follow one another from the top, so in a picture 50 wide the
    // pixel at 0, 1 begins at byte 200. JPEG loses a little, so red, green and blue may each be
    // off by up to 5; the fourth byte is not compared.
    const auto isNear = [&](int x, int y, std::array<int, 3> colour) {
        const std::uint8_t* pixel = &portrait->pixels[4 * (y * portrait->width + x)];
        return std::ranges::all_of(std::views::iota(0, 3), [&](int c) { return std::abs(pixel[c] - colour[c]) < 6; });
    };
    EXPECT_TRUE(isNear(0, 0, {0x35, 0xb6, 0xc9}));
    EXPECT_TRUE(isNear(0, portrait->height - 1, {0xff, 0xf0, 0xd0}));
    // U+FFFD stands in for a character that could not be converted.
    EXPECT_EQ(settings()->getMsgStore()->getMessages().at(0).senderName, "Half \uFFFD");
}

TEST_F(Jni, TheFirstSurfaceThatJavaReportsLaunchesTheGame) {
    callStatic(kProbe, "createSurface", 640, 400);
    callStatic(kProbe, "createSurface", 320, 200);
    frames();
    EXPECT_NE(engine::Director::get().getRunningScene(), nullptr);
    // The second, smaller surface must neither launch again nor change the size.
    EXPECT_EQ(engine::winSize().width, 640);
}

TEST_F(Jni, TextCrossesUnharmed) {
    // The length is given because a literal alone would end at the zero byte: 1, 2, 3 and 4 bytes
    // for the first four characters, then the zero and the z, make 12. JNI's own modified UTF-8
    // writes the zero and the owl differently from standard UTF-8, so these two show whether the
    // text is converted properly.
    const std::string text("aä€🦉\0z", 12);
    EXPECT_EQ(callStatic<std::string>(kProbe, "codePoints", text), "61 e4 20ac 1f989 0 7a");
    // The byte 0xFF occurs nowhere in valid UTF-8 and becomes one replacement character, while its
    // neighbours stay.
    EXPECT_EQ(callStatic<std::string>(kProbe, "codePoints", "a\xFFz"), "61 fffd 7a");
    for (const std::string& value : {text, std::string()}) {
        BaseClassAndroid::setPropertyToPlatform("key", value);
        EXPECT_EQ(BaseClassAndroid::getPropertyFromPlatform("key"), value);
    }
    // An unset key reads as -2, which keeps it apart from a key that was set to an empty text, as
    // above.
    EXPECT_EQ(BaseClassAndroid::getPropertyFromPlatform("never set"), "-2");
}

TEST_F(Jni, AFailureDoesNotSpoilTheNextCall) {
    // A failed call returns the empty value of its type. The exception has to be cleared as well,
    // because JNI permits hardly any call while one is pending; the version at the end shows that
    // calls work again.
    EXPECT_EQ(callStatic<std::string>(kProbe, "fail"), "");
    EXPECT_FALSE(callStatic<bool>(kProbe, "noSuchMethod", 1));
    callStatic("com/plomvik/NoSuchClass", "method");
    EXPECT_THAT(BaseClassAndroid::getPropertyFromPlatform("version"),
                testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST_F(Jni, AJavaFailureIsToldOnceByItsKindWithTheValuesOfAQueryMasked) {
    const LogRecord log;
    // The two failures differ only in a value that gets masked, so their messages become equal and
    // the second is not told again.
    for (const char* secret : {"5ecret", "0ther"}) {
        EXPECT_FALSE(callStatic<bool>(kProbe, "failQuoting", fmt::format("?action=1&myid=ann&checksum={}", secret)));
    }
    EXPECT_EQ(log.count("Java threw java.lang.UnsupportedOperationException: no answer to "
                        "https://scores.invalid/?action=***&myid=***&checksum=*** in time"),
              1);
    // Counts the kind on its own too, in case the failure were told a second time in other words.
    EXPECT_EQ(log.count("UnsupportedOperationException"), 1);
    EXPECT_EQ(log.count("ann"), 0);
    EXPECT_EQ(log.count("5ecret"), 0);
}

// A log that fails as the message bridge takes its reply stands for any C++ exception in a receiver.
TEST_F(Jni, AnExceptionInACallbackIsToldAndTheGamePlaysOn) {
    std::vector<std::string> lines;
    engine::log::setListener([&lines](std::string_view line) {
        // The exception has to be caught before it reaches Java, since C++ must not unwind through
        // the JVM's frames. The report of it lacks the text looked for here, so that line is
        // recorded as usual.
        if (line.find("MSGS_READY") != std::string_view::npos) throw std::runtime_error("the log is full");
        lines.emplace_back(line);
    });
    const std::string answers = callStatic<std::string>(kProbe, "callEveryCallback");
    // The listener refers to the local lines, so it is removed before they go.
    engine::log::setListener(nullptr);
    // The other callbacks of the same call still ran and answered as they do without a failure.
    EXPECT_EQ(answers, "true -3");
    EXPECT_THAT(lines, testing::Contains(HasSubstr("PlomMsg.replyReceived was dropped: the log is full")));
}

// The host stops the Java layer before the game, so an answer that comes during the end is dropped by the Java layer,
// and a callback that comes after the game has gone finds no bridge to run on.
TEST_F(Jni, ACallbackThatComesDuringTheEndIsDropped) {
    const LogRecord log;
    // With everything running the answer arrives, which shows that the later silence is due to the
    // shutdown and not to the probe.
    callStatic(kProbe, "answerLater", "1;");
    EXPECT_EQ(log.count("MSGS_READY"), 1);

    java.reset();
    // The JVM itself outlives the host, so the probe can still be called.
    callStatic(kProbe, "answerLater", "1;");
    EXPECT_EQ(log.count("MSGS_READY"), 1);

    aiora::stopGame();
    EXPECT_EQ(callStatic<std::string>(kProbe, "callEveryCallback"), "false -3");
    EXPECT_EQ(log.count("MSGS_READY"), 1);
}

TEST_F(Jni, TheMainThreadLeavesNoReferencesBehind) {
    // The main thread never returns to Java, so a local reference that the bridge did not delete
    // would keep its text alive. The probe remembers the argument and the result, and the next
    // call asks whether both could be collected.
    EXPECT_EQ(callStatic<std::string>(kProbe, "watchArgumentAndResult", "argument"), "ARGUMENT");
    EXPECT_TRUE(callStatic<bool>(kProbe, "watchedTextsAreFreed"));
}

TEST_F(Jni, InTheBackgroundNothingReachesJava) {
    logIn();
    // Throws away the notices of the login, so that the check below sees only what comes from the
    // background.
    notices();
    settings()->enterBackground();
    EXPECT_FALSE(social()->currentlyLoggedIn());
    settings()->getTapJoyInterface()->showOfferWall();
    EXPECT_EQ(notices(), "");

    settings()->enterForeground();
    // No new login was needed: the background hides the session but does not end it.
    EXPECT_TRUE(social()->currentlyLoggedIn());
}

}  // namespace
}  // namespace aiora
