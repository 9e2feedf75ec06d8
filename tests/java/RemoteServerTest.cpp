/*
 * Plays the game's score and message queries against servers on this machine and checks both ends:
 * the targets that a server received, and the states, inbox and log that the game is left with.
 * connect() restarts the game as a logged-in player who knows the server's address, the queries go
 * out, and settle() lets the answers arrive before the test looks. The last test holds the answers
 * back instead, to look at the game while it waits and after it has quit.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <future>

#include "JavaFixture.h"
#include "LoopbackServer.h"
#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "model/SettingsPlayer.h"
#include "platform/BaseClassAndroid.h"
#include "platform/MD5Helper.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/messages/MessageStore.h"
#include "services/social/FacebookInterfaceAndroid.h"

namespace aiora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::LogRecord;
using testing_support::LoopbackServer;
using testing_support::TricklingServer;

class RemoteServer : public testing_support::JavaFixture {
protected:
    // Starts logged in as player 777, without having asked the server anything.
    void connect(const std::string& address, const std::string& settingLines = "", const std::string& name = kName) {
        // The account file is written between two starts, so that the second, which alone is given
        // the server's address, finds the player logged in.
        startAs(name);
        std::ofstream(dataPath("account.properties")) << "id=777\nsocial.loggedIn=true\n#crc32=17ca68ac\n";
        startAs(name, "server.salt=salt\nserver.address=" + address + "/api/\n" + settingLines);
        engine::jni::callStatic(kProbe, "skipFirstRefresh");
    }

    void askBothServers() {
        social()->fetchFriendScoresQuery();
        settings()->getPlomMsg()->fetchMessagesFromServer();
    }

    // Holds characters that would break a query if sent raw, such as & and =, and one outside
    // ASCII. The encoded form has ë as its two UTF-8 bytes, %C3%AB, and the space as %20, which
    // keeps it apart from the plus sign, %2B.
    static constexpr const char* kName = "Zoë &=#+,";
    const std::string encodedName = "Zo%C3%AB%20%26%3D%23%2B%2C";
};

TEST_F(RemoteServer, GetsTheQueriesAndTheLogKeepsTheirSecrets) {
    // The first fetch brings two messages. The game then fetches again with their ids in
    // handleids, and gets a bare "1", an inbox with nothing new.
    LoopbackServer server([](const std::string& target) {
        if (target.starts_with("/api/publishandfetch.php")) return LoopbackServer::ok("Zoë\\&=#+,_777_1200_1_1200\n");
        if (target.find("action=2") != target.npos) return LoopbackServer::ok("2;OK");
        return LoopbackServer::ok(target.find("handleids") == target.npos ? "1;0~m1~888~Bob~777~0;1~m&2~888~Bob~777~0"
                                                                          : "1");
    });
    connect(server.address());
    // Puts a known 1200 first in the list of six scores that the queries carry.
    player()->checkHighscoreAndUnlocks(1200, LEVEL_1);
    const LogRecord log;
    askBothServers();
    settle();
    social()->fetchGlobalScoresQuery();
    settings()->getPlomMsg()->sendNewMessages(MESSAGE_LIFE_GIFT, "", {"888", "9,9"});
    settle();

    const std::string token = social()->getAccessToken();
    const std::string scores = "1200,0,0,0,0,0";
    // The parts are joined without separators, so "c2777" is the value of c2 followed by the
    // player id 777, just as "c1salt" is c1 followed by the salt from the settings.
    const std::string scoreChecksum =
        MD5Helper::getMD5("c1salt" + std::string(config::kScoreQueryDigits) + "c2777" + scores);
    const auto scoreQuery = [&](const std::string& mode) {
        return "/api/publishandfetch.php?faboid=777&faboname=" + encodedName + "&access_token=" + token +
               "&version=2&scoremode=" + mode + "&c1=c1&c2=c2&checksum=" + scoreChecksum +
               "&userdata=0&scores=" + scores;
    };
    // The friends' query has mode 2 and the global one mode 0. They come in this order because
    // settle() stands between the two calls.
    EXPECT_THAT(server.targets("/api/publish"), ElementsAre(scoreQuery("2"), scoreQuery("0")));

    // Player id, salt and action number: 1 fetches, 2 sends.
    const std::string fetchChecksum = MD5Helper::getMD5("777salt1"), sendChecksum = MD5Helper::getMD5("777salt2");
    const std::string fetch = "/api/messages.php?action=1&myid=777&checksum=" + fetchChecksum;
    // Commas between ids stay as they are, while those inside an id are encoded: "m&2" becomes
    // m%262, and the receivers "888" and "9,9" become 888,9%2C9.
    EXPECT_THAT(server.targets("/api/messages"),
                ElementsAre(fetch, fetch + "&handleids=m1,m%262",
                            "/api/messages.php?action=2&type=1&userdata=0&senderid=777&sendername=" + encodedName +
                                "&receiverid=888,9%2C9&checksum=" + sendChecksum));

    EXPECT_EQ(social()->getFbActionState(), FB_STATE_SUCCEEDED);
    EXPECT_EQ(settings()->getMsgStore()->getMessages().size(), 2u);
    BaseClassAndroid::openLicenseUrl();
    EXPECT_THAT(notices(), testing::EndsWith("go to\n" + server.address() + "/api\n"));
    // Two, because the fetch that acknowledges begins like the first one. The loop below checks
    // that neither the token nor a checksum got into the log with them.
    EXPECT_EQ(log.count("Fetching messages from server: ?action=1&myid=777"), 2);
    for (const std::string& secret : {token, scoreChecksum, fetchChecksum, sendChecksum})
        EXPECT_EQ(log.count(secret), 0) << secret;
}

// A server that puts names into its replies as it got them must never be sent a separator of theirs.
TEST_F(RemoteServer, GetsNamesWithoutTheSeparatorsOfItsReplies) {
    // Score replies part their fields with _, message replies with ; and ~. Each of these in the
    // player's name has to go out as a space, so "Bo~b_x;y" is sent as "Bo b x y".
    LoopbackServer server([](const std::string& target) {
        if (target.starts_with("/api/publishandfetch.php")) return LoopbackServer::ok("Bo~b x y_777_1_1_1");
        return LoopbackServer::ok("2;OK");
    });
    connect(server.address(), "", "Bo~b_x;y");
    social()->fetchFriendScoresQuery();
    settle();
    settings()->getPlomMsg()->sendNewMessage(MESSAGE_LIFE_GIFT, "", "888");
    settle();
    const std::vector<std::string> queries = server.targets("/api/");
    ASSERT_EQ(queries.size(), 2u);
    // Matches both faboname= and sendername=, and the closing & shows that nothing follows the
    // name.
    for (const std::string& query : queries) EXPECT_THAT(query, HasSubstr("name=Bo%20b%20x%20y&")) << query;
}

TEST_F(RemoteServer, ThatFailsOrHangsLeavesNoScreenWaiting) {
    // The first three carry a body shaped like a score record, so a game that overlooked the
    // status or the short body would take it for a score. The empty one leaves the client waiting
    // until its time-out of 400 ms.
    const std::string kResponses[] = {
        "HTTP/1.1 500 Oops\r\nContent-Length: 9\r\n\r\na_1_2_3_4",
        "HTTP/1.1 302 Moved\r\nLocation: /elsewhere\r\nContent-Length: 9\r\n\r\na_1_2_3_4",
        "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\na_1_2_3_4",
        LoopbackServer::ok("-1"),
        LoopbackServer::ok(std::string(2 << 20, 'a')),
        "not HTTP",
        "",
    };
    const auto expectFailure = [this](const std::string& address) {
        connect(address, "server.timeout.ms=400");
        askBothServers();
        settle();
        EXPECT_EQ(social()->getFbActionState(), FB_STATE_FAILED);
        // Still 0, so no friend's score was taken from the reply. The messages have to be ready
        // again too, or the next fetch would find them busy.
        EXPECT_EQ(social()->getNewestFriendScoreRevision(), 0);
        EXPECT_EQ(settings()->getPlomMsg()->getState(), MSGS_READY);
    };
    std::string closedAddress;
    for (const std::string& response : kResponses) {
        SCOPED_TRACE(response.substr(0, 60));
        const LoopbackServer server([&](const std::string&) { return response; });
        expectFailure(closedAddress = server.address());
    }
    // The last server is gone by now, so nothing listens on its port and the connection itself
    // fails.
    expectFailure(closedAddress);
}

// Every byte comes within the time-out, so only the bound on the whole exchange can end it: its connection goes too.
TEST_F(RemoteServer, ThatTricklesIsLeftWithNoConnectionOpen) {
    using namespace std::chrono_literals;
    for (const bool headAtOnce : {false, true}) {
        SCOPED_TRACE(headAtOnce ? "the body trickles" : "the head trickles");
        const TricklingServer server(50ms, headAtOnce);
        // At 50 ms a byte the 43 bytes of the head alone need about two seconds, far more than the
        // 300 ms given here.
        connect(server.address(), "server.timeout.ms=300");
        for (int i = 0; i < 3; ++i) askBothServers();
        settle();
        EXPECT_EQ(social()->getFbActionState(), FB_STATE_FAILED);
        EXPECT_EQ(settings()->getPlomMsg()->getState(), MSGS_READY);

        // The server notices a closed connection only in its next round, so the count may lag
        // behind the client and is polled for a while.
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (server.openConnections() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
        }
        // Three rounds of one score query and one message query, each on a connection of its own.
        EXPECT_EQ(server.accepted(), 6);
        EXPECT_EQ(server.openConnections(), 0);
    }
}

TEST_F(RemoteServer, HoldsUpNeitherFramesNorQuittingAndALateReplyIsDropped) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future();
    const LoopbackServer server([&](const std::string&) {
        released.wait();
        return LoopbackServer::ok("a_1_2_3_4");
    });
    // Ten minutes, so that no time-out ends the queries while the test runs: they stay busy only
    // because the server is held.
    connect(server.address(), "server.timeout.ms=600000");
    askBothServers();
    frames(10);
    EXPECT_EQ(social()->getFbActionState(), FB_STATE_BUSY);
    EXPECT_EQ(settings()->getPlomMsg()->getState(), MSGS_UPDATING);

    // The game quits with both queries unanswered. If quitting waited for them, the test would
    // hang here, as the release comes only afterwards. The release must still come before the
    // server's destructor, which joins the thread that waits for it.
    java.reset();
    release.set_value();
    // Gives the late replies time to come in, as otherwise the check below could pass before they
    // had arrived.
    engine::jni::callStatic("com/plomvik/app/Host", "waitUntilIdle");
    EXPECT_EQ(social()->getNewestFriendScoreRevision(), 0);
}

}  // namespace
}  // namespace aiora
