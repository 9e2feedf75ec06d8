#include <fmt/core.h>
#include <gmock/gmock.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "JavaFixture.h"
#include "LoopbackServer.h"
#include "app/Settings.h"
#include "engine/storage/Files.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/social/Messages.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/messages/MessageStore.h"
#include "services/messages/PlomMsgAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::LoopbackServer;

// A message server as the protocol describes it: each message waits for its receiver until it is acknowledged.
// It can be told to fail in the ways that real servers do, and like many it refuses a request line of over 8 KB.
class MessageDesk {
public:
    enum class Mood { kAnswers, kBreaks, kRefuses, kStalls, kForgetsNothing };
    static constexpr std::size_t kLongestTarget = 8192;

    void post(const std::string& record) {
        const std::lock_guard lock(lock_);
        waiting_.push_back(record);
    }

    void setMood(Mood mood) {
        const std::lock_guard lock(lock_);
        mood_ = mood;
    }

    // Until released, each request waits for its answer.
    void hold() {
        const std::lock_guard lock(lock_);
        held_ = true;
    }

    void release() {
        {
            const std::lock_guard lock(lock_);
            held_ = false;
        }
        released_.notify_all();
    }

    // The records that wait, whoever they are for.
    std::vector<std::string> waiting() {
        const std::lock_guard lock(lock_);
        return waiting_;
    }

    int requests() {
        const std::lock_guard lock(lock_);
        return requests_;
    }

    // The sends since the last call, each as its type and receivers.
    std::vector<std::string> takeSent() {
        const std::lock_guard lock(lock_);
        return std::exchange(sent_, {});
    }

    std::string respond(const std::string& target) {
        std::unique_lock lock(lock_);
        released_.wait(lock, [this] { return !held_; });
        if (target.size() > kLongestTarget) return "HTTP/1.1 414 URI Too Long\r\nContent-Length: 0\r\n\r\n";
        if (target.find("/publishandfetch.php") != target.npos) return LoopbackServer::ok("Me_777_1200_1_1200");
        ++requests_;
        switch (mood_) {
            case Mood::kBreaks: return "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n";
            case Mood::kRefuses: return LoopbackServer::ok("-1");
            case Mood::kStalls: return "";
            default: break;
        }
        const std::map<std::string, std::string> query = valuesOf(target);
        if (query.at("action") == "2") {
            sent_.push_back(query.at("type") + " to " + query.at("receiverid"));
            for (const std::string& receiver : Localization::split(query.at("receiverid"), ',')) {
                waiting_.push_back(query.at("type") + "~s" + std::to_string(requests_) + "~777~Me~" + receiver + "~0");
            }
            return LoopbackServer::ok("2;OK");
        }
        if (mood_ != Mood::kForgetsNothing && query.contains("handleids")) {
            for (const std::string& id : Localization::split(query.at("handleids"), ',')) {
                std::erase_if(waiting_, [&](const std::string& record) { return idOf(record) == id; });
            }
        }
        std::string reply = "1";
        for (const std::string& record : waiting_) {
            if (Localization::split(record, '~').at(4) == query.at("myid")) reply += ";" + record;
        }
        return LoopbackServer::ok(reply);
    }

private:
    static std::map<std::string, std::string> valuesOf(const std::string& target) {
        std::map<std::string, std::string> values;
        for (const std::string& pair : Localization::split(target.substr(target.find('?') + 1), '&')) {
            const std::size_t equals = pair.find('=');
            values[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
        return values;
    }

    static std::string idOf(const std::string& record) { return Localization::split(record, '~').at(1); }

    std::mutex lock_;
    std::condition_variable released_;
    bool held_ = false;
    Mood mood_ = Mood::kAnswers;
    std::vector<std::string> waiting_;
    std::vector<std::string> sent_;
    int requests_ = 0;
};

class MessageFlow : public testing_support::JavaFixture {
protected:
    using Mood = MessageDesk::Mood;

    // Logged in as player 777, with the own score row that every send needs. The time-out leaves a busy machine time
    // for an exchange that answers; only the stalls wait it out.
    void connect() {
        startAs("Me");
        std::ofstream(dataPath("account.properties")) << "id=777\nsocial.loggedIn=true\n#crc32=17ca68ac\n";
        startAs("Me", "server.salt=salt\nserver.timeout.ms=1500\nserver.address=" + server.address() + "/api/\n");
        engine::jni::callStatic(kProbe, "skipFirstRefresh");
        social()->fetchFriendScoresQuery();
        settle();
    }

    // Frames a tenth of a second apart, with the disk and the Java layer answering in between.
    void play(double seconds) {
        for (double played = 0; played < seconds; played += 0.1) {
            engine::Engine::current()->writer.waitUntilWritten();
            java->waitUntilIdle();
            advanceClock(0.1);
            settings()->update(0.1f);
        }
        settle();
    }

    void fetch() {
        settings()->getPlomMsg()->fetchMessagesFromServer();
        settle();
    }

    static const std::vector<PlomMsg>& inbox() { return settings()->getMsgStore()->getMessages(); }
    // What a restart would find in the file.
    static std::vector<PlomMsg> kept() { return MessageStore().getMessages(); }

    static std::vector<std::string> ids(const std::vector<PlomMsg>& messages) {
        std::vector<std::string> found;
        for (const PlomMsg& message : messages) found.push_back(message.messageId);
        return found;
    }

    // As long as the ids that the local server makes.
    static std::string giftId(int serial) { return fmt::format("{:013}x{:08x}", 1'700'000'000'000 + serial, serial); }

    MessageDesk desk;
    LoopbackServer server{[this](const std::string& target) { return desk.respond(target); }};
};

TEST_F(MessageFlow, AGiftWhoseAcknowledgementFailsIsPaidOnce) {
    const std::string gifts[] = {"1~life~888~Ann~777~0", "2~coins~888~Ann~777~0"};
    for (const std::string& gift : gifts) desk.post(gift);
    connect();
    player()->getLivesHandler()->decreaseLife();
    const int lives = player()->getLivesHandler()->getLivesRemaining(), coins = player()->getCoins();

    // The gifts arrive, and the server breaks before they are acknowledged.
    settings()->getPlomMsg()->fetchMessagesFromServer();
    java->waitUntilIdle();
    desk.setMood(Mood::kBreaks);
    settle();
    ASSERT_EQ(inbox().size(), 2u);
    Messages* panel = Messages::create(launchMenu(), settings());
    panel->receiveLife(inbox().front());
    panel->receiveMoney(inbox().front());

    desk.setMood(Mood::kAnswers);
    play(30);
    EXPECT_THAT(desk.waiting(), IsEmpty());

    // A server that delivers them again, to a game that has quit since.
    for (const std::string& gift : gifts) desk.post(gift);
    connect();
    fetch();
    EXPECT_THAT(inbox(), IsEmpty());
    EXPECT_THAT(desk.waiting(), IsEmpty());
    EXPECT_EQ(player()->getLivesHandler()->getLivesRemaining(), lives + 1);
    EXPECT_EQ(player()->getCoins(), coins + 200);
}

// However the server fails, what could not go goes later, once, and the request that a life answers waits for it.
TEST_F(MessageFlow, ALifeSentWhileTheServerFailsGoesOnceItAnswers) {
    for (const Mood failure : {Mood::kBreaks, Mood::kRefuses, Mood::kStalls}) {
        const std::string plea = "plea" + std::to_string(static_cast<int>(failure));
        desk.post("0~" + plea + "~888~Ann~777~0");
        connect();
        fetch();
        ASSERT_EQ(inbox().size(), 1u);

        desk.setMood(failure);
        Messages::create(launchMenu(), settings())->giveLife(PlomMsg(inbox().front()));
        settings()->getPlomMsg()->sendNewMessages(MESSAGE_LIFE_REQUEST, "", {"888", "999"});
        settle();
        EXPECT_THAT(desk.takeSent(), IsEmpty());
        EXPECT_THAT(inbox(), IsEmpty());
        ASSERT_EQ(kept().size(), 1u);
        EXPECT_EQ(kept().front().messageId, plea);

        desk.setMood(Mood::kAnswers);
        play(30);
        EXPECT_THAT(desk.takeSent(), testing::UnorderedElementsAre("1 to 888", "0 to 888,999"));
        EXPECT_THAT(kept(), IsEmpty());
    }
}

TEST_F(MessageFlow, ALifeSentWhileTheSharedStoreCannotBeWrittenGoesLater) {
    const engine::TemporaryFolder folder;
    const std::string store = folder.path() + "/friends", storeLine = "store=" + store;
    startAs("Ann", storeLine);
    logIn();
    const std::string annsId = social()->getUniqueID();
    startAs("Bob", storeLine);
    logIn();

    std::filesystem::rename(store, store + ".away");
    std::ofstream(store) << "in the way";
    settings()->getPlomMsg()->sendNewMessage(MESSAGE_LIFE_GIFT, "", annsId);
    settle();
    std::filesystem::remove(store);
    std::filesystem::rename(store + ".away", store);
    play(30);

    startAs("Ann", storeLine);
    fetch();
    ASSERT_EQ(inbox().size(), 1u);
    EXPECT_EQ(inbox().front().type, MESSAGE_LIFE_GIFT);
    EXPECT_EQ(inbox().front().senderName, "Bob");
}

// New messages are acknowledged at once; the same ones only seconds apart, and less often while the server fails.
TEST_F(MessageFlow, AServerThatDeliversAgainOrFailsIsNotAskedInATightLoop) {
    desk.post("1~again~888~Ann~777~0");
    connect();
    desk.setMood(Mood::kForgetsNothing);
    int asked = desk.requests();
    fetch();
    play(30);
    EXPECT_EQ(inbox().size(), 1u);
    EXPECT_THAT(desk.requests() - asked, testing::AllOf(testing::Ge(3), testing::Le(12)));

    desk.setMood(Mood::kBreaks);
    asked = desk.requests();
    play(120);
    EXPECT_THAT(desk.requests() - asked, testing::AllOf(testing::Ge(2), testing::Le(7)));

    desk.setMood(Mood::kAnswers);
    play(300);
    EXPECT_THAT(desk.waiting(), IsEmpty());
}

TEST_F(MessageFlow, TheInboxTellsAFailedFetchFromAnEmptyInbox) {
    connect();
    IDialogParent* menu = launchMenu();
    const std::string none = Localization::getStr("nomessages"), failed = Localization::getStr("connectionerror");
    for (const auto& [mood, text, other] :
         {std::tuple{Mood::kBreaks, failed, none}, std::tuple{Mood::kRefuses, failed, none},
          std::tuple{Mood::kStalls, failed, none}, std::tuple{Mood::kAnswers, none, failed}}) {
        desk.setMood(mood);
        Messages* panel = Messages::create(menu, settings());
        panel->show();
        settle();
        frames();
        EXPECT_TRUE(showsText(text)) << static_cast<int>(mood);
        EXPECT_FALSE(showsText(other)) << static_cast<int>(mood);
        panel->closeThisOrChildDialog();
        frames();
    }
}

// Java that cannot take a query will send no reply to it, so none is awaited: the life that follows is paired with its
// own answer, and goes once however often the inbox looks for news.
TEST_F(MessageFlow, AQueryThatJavaCouldNotTakeAwaitsNoReply) {
    desk.post("0~plea~888~Ann~777~0");
    connect();
    fetch();
    ASSERT_EQ(inbox().size(), 1u);

    engine::jni::callStatic(kProbe, "refuseMessageQueries", true);
    fetch();
    engine::jni::callStatic(kProbe, "refuseMessageQueries", false);
    EXPECT_EQ(settings()->getPlomMsg()->getState(), MSGS_READY);

    Messages::create(launchMenu(), settings())->giveLife(PlomMsg(inbox().front()));
    for (int look = 0; look < 3; ++look) {
        play(10);
        fetch();
    }
    EXPECT_THAT(desk.takeSent(), ElementsAre("1 to 888"));
    EXPECT_THAT(ids(kept()), IsEmpty());
}

// The server is held while the reply that nobody asked for comes, so that it comes before the awaited one.
TEST_F(MessageFlow, AReplyThatNoQueryAskedForSettlesNone) {
    connect();
    desk.hold();
    settings()->getPlomMsg()->sendNewMessage(MESSAGE_LIFE_GIFT, "", "888");
    androidPlomMsgReceived("1;");
    desk.release();
    play(30);
    EXPECT_THAT(desk.takeSent(), ElementsAre("1 to 888"));

    desk.hold();
    settings()->getPlomMsg()->fetchMessagesFromServer();
    androidPlomMsgReceived("2;OK");
    desk.release();
    settle();
    EXPECT_FALSE(settings()->getPlomMsg()->lastFetchFailed());
}

// A request that the player answers waits out of the inbox for its life. A friends' dialog closed without a life
// brings it back to its place; one whose life could not go yet stays away, so that no second life is given for it.
TEST_F(MessageFlow, ARequestWhoseDialogIsClosedWithoutALifeComesBack) {
    for (const char* record : {"0~annsPlea~888~Ann~777~0", "0~bobsPlea~999~Bob~777~0", "2~coins~999~Bob~777~0"}) {
        desk.post(record);
    }
    connect();
    fetch();
    ASSERT_THAT(ids(inbox()), ElementsAre("annsPlea", "bobsPlea", "coins"));

    desk.setMood(Mood::kBreaks);
    Messages::create(launchMenu(), settings())->giveLife(PlomMsg(inbox().front()));
    settle();
    // As the inbox does when the player answers Bob, who then closes the dialog.
    settings()->getMsgStore()->setAsideWhileAnswered("bobsPlea");
    settings()->getAchievementManager()->cciFbDialogCompleted(9, FB_REQUEST_LIFE_GIFT, false, {});
    settle();
    EXPECT_THAT(ids(inbox()), ElementsAre("bobsPlea", "coins"));

    desk.setMood(Mood::kAnswers);
    play(30);
    EXPECT_THAT(desk.takeSent(), ElementsAre("1 to 888"));
    EXPECT_THAT(ids(kept()), ElementsAre("bobsPlea", "coins"));
}

TEST_F(MessageFlow, AcknowledgementsGoInPartsThatFitAShortRequestLine) {
    for (int serial = 0; serial < 700; ++serial) desk.post("2~" + giftId(serial) + "~888~Ann~777~0");
    connect();
    fetch();
    play(5);
    EXPECT_EQ(inbox().size(), 700u);
    EXPECT_THAT(desk.waiting(), IsEmpty());
    for (const std::string& target : server.targets("/api/messages.php")) EXPECT_LE(target.size(), 4096u);
}

// A server that never forgets delivers every gift again after a restart, however many the player has taken.
TEST_F(MessageFlow, AGiftThatTheServerStillDeliversIsNeverPaidAgain) {
    for (int serial = 0; serial < 600; ++serial) desk.post("2~" + giftId(serial) + "~888~Ann~777~0");
    desk.setMood(Mood::kForgetsNothing);
    connect();
    fetch();
    Messages* panel = Messages::create(launchMenu(), settings());
    while (!inbox().empty()) panel->receiveMoney(inbox().front());
    const int coins = player()->getCoins();

    connect();
    fetch();
    play(10);
    EXPECT_THAT(ids(inbox()), IsEmpty());
    EXPECT_EQ(player()->getCoins(), coins);

    desk.setMood(Mood::kAnswers);
    play(30);
    EXPECT_THAT(desk.waiting(), IsEmpty());
}

}  // namespace
}  // namespace aiora
