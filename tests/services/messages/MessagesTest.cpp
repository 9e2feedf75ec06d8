#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/UserDefaults.h"
#include "platform/PlomSettings.h"
#include "services/messages/MessageStore.h"
#include "services/messages/PlomMsgAndroid.h"
#include "support/EngineFixture.h"
#include "support/HeldWriter.h"

namespace aiora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::LogRecord;
using FriendMessages = testing_support::EngineFixture;

PlomMsg gift(const std::string& id, const std::string& name = "Ann", const std::string& userData = "0") {
    return {id, "", "s1", name, "r1", MESSAGE_LIFE_GIFT, userData};
}

TEST_F(FriendMessages, RepliesReachTheStoreInOrderAndOnce) {
    MessageStore store;
    PlomMsgAndroid bridge(nullptr);
    androidPlomMsgReceived("1;1~m1~s1~Ann~r1~0;9~m2~s2~Bob~r1~x");
    androidPlomMsgReceived("1;0~m1~s3~Cid~r1~0;1~m3~s1~Ann~r1~0;");
    EXPECT_THAT(store.getMessages(), IsEmpty());

    bridge.update(&store);
    EXPECT_THAT(store.getMessages(),
                ElementsAre(gift("m1"), PlomMsg{"m2", "", "s2", "Bob", "r1", MESSAGE_OTHER, "x"}, gift("m3")));
    EXPECT_EQ(store.getMessagesRevision(), 1u);
}

// A server may print an entry a line, or pad its fields: the blanks around them are none of their text.
TEST_F(FriendMessages, BlanksAroundEntriesAndFieldsAreNotPartOfThem) {
    MessageStore store;
    PlomMsgAndroid bridge(nullptr);
    for (const char* reply :
         {"1;\r\n2~m1~s1~Ann~r1~0;\r\n", " 1 ; 2 ~ m2 ~ s1 ~ Ann ~ r1 ~ 0 ;", "\n1\n;\t2~m3~s1~Ann~r1~0\n"}) {
        androidPlomMsgReceived(reply);
    }
    bridge.update(&store);
    const auto coins = [](const std::string& id) {
        return PlomMsg{id, "", "s1", "Ann", "r1", MESSAGE_COINS_GIFT, "0"};
    };
    EXPECT_THAT(store.getMessages(), ElementsAre(coins("m1"), coins("m2"), coins("m3")));
}

TEST_F(FriendMessages, OtherRepliesLeaveTheStoreAlone) {
    const struct {
        const char* reply;
        int errors;
    } kCases[] = {{"", 0},
                  {"1", 0},
                  {"1;", 0},
                  {"2;OK", 0},
                  {nullptr, 0},
                  {"3;x", 1},
                  {";", 1},
                  {"1;0~m1~s1~Ann~r1", 1},
                  {"1;0~m~s~A~r~0~more", 1}};
    MessageStore store;
    PlomMsgAndroid bridge(nullptr);
    for (const auto& [reply, errors] : kCases) {
        const LogRecord log;
        androidPlomMsgReceived(reply);
        bridge.update(&store);
        EXPECT_EQ(log.count("PlomMsg - Error!") + log.count("Error parsing message"), errors) << reply;
    }
    EXPECT_EQ(store.getMessagesRevision(), 0u);
}

TEST_F(FriendMessages, TheStoreReadsBackWhatItKept) {
    MessageStore().addNewMessages({gift("a", "An#n;<>"), gift("b", "Ann", ""), gift("c", "Ann", "#"), gift("a", "Twin"),
                                   gift("d",
                                        "B\x01o\xFF\xEF\xBF\xBE"
                                        "b & 🦉"),
                                   gift("e#"), gift("e;", "Twin")});
    EXPECT_THAT(MessageStore().getMessages(),
                ElementsAre(gift("a"), gift("b", "Ann", ""), gift("c", "Ann", ""), gift("d", "Bob & 🦉"), gift("e")));
}

TEST_F(FriendMessages, DeletingLastsAndCountsAsAChange) {
    {
        MessageStore store;
        store.addNewMessages({gift("a"), gift("b")});
        store.deleteMessage(store.getMessages().front().messageId);
        store.deleteMessage("unknown");
        EXPECT_EQ(store.getMessagesRevision(), 2u);
    }
    EXPECT_THAT(MessageStore().getMessages(), ElementsAre(gift("b")));
}

// A server may deliver again what it was never told of, to a game that has restarted since.
TEST_F(FriendMessages, WhatThePlayerActedOnIsNotTakenAgain) {
    const PlomMsg plea{"b", "", "s2", "Bob", "r1", MESSAGE_LIFE_REQUEST, "0"};
    {
        MessageStore store;
        store.addNewMessages({gift("a"), plea, gift("c")});
        store.deleteMessage("a");
        store.setAsideWhileAnswered("b");
        store.addNewMessages({gift("a"), plea});
        EXPECT_THAT(store.getMessages(), ElementsAre(gift("c")));
    }
    {
        // The life for the request never went out, so the request is there to be answered again.
        MessageStore store;
        EXPECT_THAT(store.getMessages(), ElementsAre(gift("c"), plea));
        store.setAsideWhileAnswered("b");
        store.lifeOnItsWay("s2");
        store.deleteAnsweredRequest("s2");
        store.addNewMessages({plea, gift("a")});
        // A frame after the mark has reached the disk, the file lets go of the request too.
        ASSERT_TRUE(engine::UserDefaults::get().waitUntilWritten());
        store.takeIdsToAcknowledge();
    }
    // What was acted on lies outside the checksum, which a build that knows nothing of it still finds right.
    auto file = PlomSettings::getSettings("datastore.xml", false);
    EXPECT_EQ(file->getStringForKey("flaweekf3", ""), "c;r1;s1;Ann;;1;0");
    file->setStringForKey("paidids", "");
    file.reset();
    EXPECT_THAT(MessageStore().getMessages(), ElementsAre(gift("c")));
}

// The newest paid ids are kept for good, and an older one until the server shows that it no longer delivers it.
TEST_F(FriendMessages, APaidIdIsForgottenOnlyOnceTheServerNoLongerDeliversIt) {
    std::vector<PlomMsg> gifts;
    std::vector<std::string> oldest;
    for (int serial = 0; serial < 600; ++serial) {
        gifts.push_back(gift("g" + std::to_string(serial)));
        if (serial < 100) oldest.push_back(gifts.back().messageId);
    }
    {
        MessageStore store;
        store.addNewMessages(gifts);
        for (const PlomMsg& paid : gifts) store.deleteMessage(paid.messageId);
    }
    MessageStore store;
    store.addNewMessages(gifts);
    EXPECT_THAT(store.getMessages(), IsEmpty());
    EXPECT_THAT(store.idsToLetGo(), testing::ElementsAreArray(oldest));

    // The server has answered their acknowledgement, and still delivers the first.
    store.acknowledgementsAnswered(oldest, {oldest.front()});
    EXPECT_THAT(store.idsToLetGo(), ElementsAre(oldest.front()));
    MessageStore restarted;
    restarted.addNewMessages({gifts[0], gifts[1], gifts[100]});
    EXPECT_THAT(restarted.getMessages(), ElementsAre(gifts[1]));
}

TEST_F(FriendMessages, AForgedGiftLosesEveryMessage) {
    MessageStore().addNewMessages({gift("a"), gift("b")});
    auto file = PlomSettings::getSettings("datastore.xml", false);
    ASSERT_EQ(file->getStringForKey("flaweekf3", ""), "a;r1;s1;Ann;;1;0#b;r1;s1;Ann;;1;0");
    file->setStringForKey("flaweekf3", "a;r1;s1;Ann;;1;0#b;r1;s1;Ann;;2;0");
    file.reset();
    EXPECT_THAT(MessageStore().getMessages(), IsEmpty());
}

// Ids that the file cannot keep as they came: empty, or made only of what the store strips.
TEST_F(FriendMessages, AnIdThatTheStoreEmptiesIsStillKnownAsPaidAfterARestart) {
    for (const std::string id : {"", "#", ";<>", "\x01#"}) {
        for (const char* file : {engine::UserDefaults::kFileName, "datastore.xml"})
            std::filesystem::remove(dataPath(file));
        restartEngine();
        {
            MessageStore store;
            store.addNewMessages({gift(id)});
            ASSERT_EQ(store.getMessages().size(), 1u) << testing::PrintToString(id);
            store.deleteMessage(store.getMessages().front().messageId);
            // As the inbox pays the gift.
            engine::UserDefaults::get().flush();
        }
        restartEngine();
        MessageStore store;
        store.addNewMessages({gift(id)});
        EXPECT_THAT(store.getMessages(), IsEmpty()) << testing::PrintToString(id);
    }
}

// The server may forget a message once it is told, so it is told only once the message, or the mark that it was
// paid, is on disk; the id goes back as the server sent it.
TEST_F(FriendMessages, OnlyWhatIsOnDiskMayBeAcknowledged) {
    engine::SaveWriter& writer = engine::Engine::current()->writer;
    MessageStore store;
    {
        testing_support::HeldWriter held(writer, dataPath("other"));
        store.addNewMessages({gift("a#"), gift("b")});
        EXPECT_THAT(store.takeIdsToAcknowledge(), IsEmpty());
    }
    ASSERT_TRUE(writer.waitUntilWritten());
    EXPECT_THAT(store.takeIdsToAcknowledge(), ElementsAre("a#", "b"));
    EXPECT_THAT(store.takeIdsToAcknowledge(), IsEmpty());

    // Delivered again while the save that pays it is held up: told again once the mark is on disk.
    {
        testing_support::HeldWriter held(writer, dataPath("other"));
        store.deleteMessage("a");
        engine::UserDefaults::get().flush();
        store.addNewMessages({gift("a#")});
        EXPECT_THAT(store.getMessages(), ElementsAre(gift("b")));
        EXPECT_THAT(store.takeIdsToAcknowledge(), IsEmpty());
    }
    ASSERT_TRUE(writer.waitUntilWritten());
    EXPECT_THAT(store.takeIdsToAcknowledge(), ElementsAre("a#"));
}

// A file of a build that kept the marks in it still knows them, and a message that was paid, whose mark reached the
// disk before the file let go of it, stays paid.
TEST_F(FriendMessages, MarksFromTheMessageFileAndFromTheProgressBothCount) {
    MessageStore().addNewMessages({gift("old"), gift("new"), gift("c")});
    {
        auto file = PlomSettings::getSettings("datastore.xml", false);
        file->setStringForKey("paidids", "old#elder");
    }
    engine::UserDefaults::get().setString("paidmessageids", "new#");
    MessageStore store;
    EXPECT_THAT(store.getMessages(), ElementsAre(gift("c")));
    store.addNewMessages({gift("elder"), gift("old"), gift("new")});
    EXPECT_THAT(store.getMessages(), ElementsAre(gift("c")));
}

}  // namespace
}  // namespace aiora
