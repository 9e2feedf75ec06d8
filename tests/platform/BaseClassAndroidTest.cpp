/*
 * Runs the platform bridge and the services built on it with no Java side present, and pins down
 * that queries give a neutral answer, setters and openers do nothing harmful, and requests end in
 * a settled state.
 */
#include "app/Settings.h"
#include "platform/BaseClassAndroid.h"
#include "platform/URLHelper.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "support/GameFixture.h"

namespace aiora {
namespace {

using testing_support::LogRecord;
using WithoutJava = testing_support::GameFixture;

TEST_F(WithoutJava, EveryCallIsSkippedWithItsNeutralResult) {
    const LogRecord log;
    FacebookInterfaceAndroid* social = settings()->getFacebookInterface();
    EXPECT_FALSE(social->isConnectedToInternet());
    EXPECT_FALSE(social->currentlyLoggedIn());
    EXPECT_EQ(social->getUniqueID(), "");
    EXPECT_FALSE(settings()->getAdInterface()->isVungleAdAvailable());
    EXPECT_FALSE(settings()->getGooglePlayServices()->currentlyConnected());
    // The record is opened before the first call, and exactly one entry in it may name this
    // lookup.
    EXPECT_EQ(log.count("BaseClassAndroid::GetStaticMethodID: getUserID"), 1);

    BaseClassAndroid::setPropertyToPlatform("language", "fi");
    // The value set just before is not remembered on this side: the answer is "-1", not "fi".
    EXPECT_EQ(BaseClassAndroid::getPropertyFromPlatform("language"), "-1");
    URLHelper::openURL("https://example.org");
}

TEST_F(WithoutJava, NoScreenIsLeftWaitingForAnAnswer) {
    // No frame runs between the requests and the checks, so both states must be settled when the
    // calls return.
    settings()->getFacebookInterface()->fetchFriendScoresQuery();
    settings()->getPlomMsg()->fetchMessagesFromServer();
    EXPECT_EQ(settings()->getFacebookInterface()->getFbActionState(), FB_STATE_FAILED);
    EXPECT_EQ(settings()->getPlomMsg()->getState(), MSGS_READY);
}

}  // namespace
}  // namespace aiora
