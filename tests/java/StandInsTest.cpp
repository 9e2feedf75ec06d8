/*
 * Runs the social, message, game and ad services through several starts of the app, by players who
 * may share one store of scores and messages. A typical case starts as one player, acts, starts as
 * another and looks at what has arrived. Requests finish after the call that makes them, so
 * results are read after a wait such as settle. Some cases go round the app: they put files, links
 * or folders in the services' way, or ask the servers directly with queries they have signed
 * themselves.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "FolderSyncs.h"
#include "JavaFixture.h"
#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/storage/Files.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "platform/MD5Helper.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/social/Messages.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/messages/MessageStore.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "services/rewards/AbstractTapJoyInterface.h"
#include "services/scores/PictureDataHolder.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "support/FullDisk.h"

namespace aiora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The helpers look the services up at each call and keep no pointer, so they still work after
// startAs has begun another run of the app.
class StandIns : public testing_support::JavaFixture {
protected:
    // As the main menu does when the player comes back to it.
    void refresh() {
        social()->fetchFriendScoresQuery();
        settings()->getPlomMsg()->fetchMessagesFromServer();
        settle();
    }

    // This refers to the live store, so a message that is needed after deleteMessage or another
    // startAs has to be copied first.
    static const std::vector<PlomMsg>& inbox() { return settings()->getMsgStore()->getMessages(); }

    static std::vector<std::string> ranking(Level level) {
        std::vector<std::string> rows;
        for (const ScoreDataModel& row : social()->getScoreDataForLevel(level)) {
            rows.push_back(row.name + " " + std::to_string(row.getScoreForLevel(level)));
        }
        return rows;
    }

    // Calls the probe's method named by server with a raw query, past the app's own client, so
    // that a case can choose ids and checksums itself.
    static std::string ask(const char* server, const std::string& query) {
        return engine::jni::callStatic<std::string>(kProbe, server, query);
    }
};

TEST_F(StandIns, TwoPlayersOnOneStoreSeeEachOthersScores) {
    // The name holds characters with a meaning in queries and properties files, and one outside
    // the basic plane, so it comes back whole only if it is escaped and decoded on the way.
    startAs("Ann & Bo=b#1 🦉");
    player()->checkHighscoreAndUnlocks(1200, LEVEL_1);
    logIn();
    const std::string annsId = social()->getUniqueID();

    // The underscore and the semicolon come back as spaces, so the ranking lists this player as
    // "cid the 2nd".
    startAs("cid_the;2nd");
    player()->checkHighscoreAndUnlocks(350, LEVEL_1);
    player()->checkHighscoreAndUnlocks(9000, LEVEL_2);
    logIn();
    EXPECT_THAT(ranking(LEVEL_1), ElementsAre("Ann & Bo=b#1 🦉 1200", "cid the 2nd 350"));
    EXPECT_TRUE(settings()->getPictureDataHolder()->getPictureForId(annsId));

    startAs("Ann & Bo=b#1 🦉");
    refresh();
    EXPECT_EQ(social()->getUniqueID(), annsId);
    EXPECT_THAT(ranking(LEVEL_2), ElementsAre("cid the 2nd 9000", "Ann & Bo=b#1 🦉 0"));
}

TEST_F(StandIns, APlayerWhoIsStillLoggedInFindsFriendsAndMessagesInTheFirstMenu) {
    startAs("Ann");
    logIn();
    const std::string annsId = social()->getUniqueID();
    startAs("Bo");
    logIn();
    settings()->getPlomMsg()->sendNewMessage(MESSAGE_LIFE_GIFT, "", annsId);
    settle();

    // No logIn and no refresh follows: the login must come from the stored account, and opening
    // the menu must fetch the scores and the gift.
    startAs("Ann");
    launchMenu();
    settle();
    EXPECT_EQ(ranking(LEVEL_1).size(), 2u);
    EXPECT_EQ(inbox().size(), 1u);
}

TEST_F(StandIns, WhoeverMayWriteToTheStoreMayLockItsFiles) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder store;
    fs::permissions(store.path(), fs::perms::all);
    startAs("Ann", "store=" + store.path());
    logIn();
    const fs::perms rights = fs::status(store.path() + "/scores.properties.lock").permissions();
    // The mask picks two rights of others: write must be set and execute must not. A mode of 0666
    // gives 0002 as wanted, while 0644 gives 0 and 0777 gives 0003.
    EXPECT_EQ(rights & (fs::perms::others_write | fs::perms::others_exec), fs::perms::others_write);
}

TEST_F(StandIns, AWriteFollowsNoLinkThatWasPlantedInPlaceOfItsNewFile) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder store;
    const std::string victim = store.path() + "/victim";
    startAs("Ann", "store=" + store.path());
    std::ofstream(victim) << "precious";
    // A symbolic link, a hard link and a plain file now lie where new files are to be written.
    // Writing through either link would change victim, and the hard link would do so even if
    // symbolic links were refused.
    fs::create_symlink(victim, dataPath("account.properties.new"));
    fs::create_hard_link(victim, store.path() + "/scores.properties.new");
    std::ofstream(dataPath("achievements.properties.new")) << "left by a crash";

    logIn();
    settings()->getGooglePlayServices()->startSignIn();
    settings()->getGooglePlayServices()->unlockAchievement(config::kLevelAchievements[1]);
    settle();
    EXPECT_TRUE(social()->currentlyLoggedIn());
    EXPECT_THAT(ranking(LEVEL_1), ElementsAre("Ann 0"));
    EXPECT_EQ(engine::readFile(victim), "precious");
    for (const std::string& left : {dataPath("account.properties.new"), store.path() + "/scores.properties.new",
                                    dataPath("achievements.properties.new")}) {
        // symlink_status looks at the link itself, whereas status would follow a remaining one to
        // victim.
        EXPECT_FALSE(fs::exists(fs::symlink_status(left))) << left;
    }
    settings()->getGooglePlayServices()->showAchievements();
    EXPECT_THAT(notices(), HasSubstr("Levels opened (1 of 5)"));
}

TEST_F(StandIns, AFolderInPlaceOfANewFileIsLeftAloneAndNamedInTheLog) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder store;
    startAs("Ann", "store=" + store.path());
    for (const std::string& blocked : {dataPath("account.properties.new"), store.path() + "/scores.properties.new"}) {
        // The inner folder makes the blocked one non-empty, so a plain remove cannot clear it and
        // the save has to manage without that name.
        fs::create_directories(blocked + "/kept");
    }

    testing::internal::CaptureStderr();
    logIn();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(ranking(LEVEL_1), ElementsAre("Ann 0"));
    EXPECT_THAT(log, HasSubstr("account.properties.new before a save: it is a folder"));
    // A login held only in memory would be gone after this start, so the account must really have
    // been stored.
    startAs("Ann", "store=" + store.path());
    EXPECT_TRUE(social()->currentlyLoggedIn());
    EXPECT_TRUE(fs::exists(dataPath("account.properties.new/kept")));
}

// A pipe would keep the open of its lock waiting for a writer for ever, at the start for a damaged account.
TEST_F(StandIns, APipeInPlaceOfALockIsSetAsideInsteadOfWaitedFor) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder store;
    startAs("Ann", "store=" + store.path());
    std::ofstream(dataPath("account.properties")) << "garbage";
    const std::string locks[] = {dataPath("account.properties.lock"), store.path() + "/scores.properties.lock"};
    for (const std::string& lock : locks) ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);

    testing::internal::CaptureStderr();
    startAs("Ann", "store=" + store.path());
    logIn();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(social()->currentlyLoggedIn());
    EXPECT_THAT(ranking(LEVEL_1), ElementsAre("Ann 0"));
    for (const std::string& lock : locks) {
        // The type shows that the pipe itself was moved; a new plain file under this name would
        // not do.
        EXPECT_EQ(fs::symlink_status(lock + ".damaged").type(), fs::file_type::fifo) << lock;
        EXPECT_THAT(log, HasSubstr(lock + " is not a plain file; it is kept as " + lock + ".damaged\n"));
    }
}

TEST_F(StandIns, ALifeIsRequestedGivenAndCollectedAcrossRestarts) {
    startAs("Bob");
    logIn();
    startAs("Ann");
    logIn();
    social()->spawnRequestDialog(FB_REQUEST_LIFE_REQUEST, "", "", "");
    settle();

    // Bob quits before the reply has reached his store, so the server must still have the request.
    startAs("Bob");
    settings()->getPlomMsg()->fetchMessagesFromServer();
    // waitUntilIdle stands here in place of settle, so the server has answered but the reply is
    // not yet in Bob's store when the next start comes.
    java->waitUntilIdle();
    startAs("Bob");
    refresh();
    // Another start and fetch would reveal a message that is delivered twice, as one copy is
    // stored by now.
    startAs("Bob");
    refresh();
    ASSERT_EQ(inbox().size(), 1u);
    const PlomMsg request = inbox().front();
    EXPECT_EQ(request.type, MESSAGE_LIFE_REQUEST);
    EXPECT_EQ(request.senderName, "Ann");
    settings()->getMsgStore()->deleteMessage(request.messageId);
    social()->spawnRequestDialog(FB_REQUEST_LIFE_GIFT, "", "", request.senderId);
    settle();
    refresh();
    EXPECT_THAT(inbox(), IsEmpty());

    startAs("Ann");
    refresh();
    startAs("Ann");
    ASSERT_EQ(inbox().size(), 1u);
    const PlomMsg gift = inbox().front();
    EXPECT_EQ(gift.type, MESSAGE_LIFE_GIFT);
    // With full lives the check after receiveLife would pass even if no life were given, so one is
    // spent first.
    player()->getLivesHandler()->decreaseLife();
    Messages::create(launchMenu(), settings())->receiveLife(gift);
    EXPECT_TRUE(player()->getLivesHandler()->hasMaxLives());
    startAs("Ann");
    refresh();
    EXPECT_THAT(inbox(), IsEmpty());
}

TEST_F(StandIns, TheServersCheckChecksumsMadeWithTheSaltOfTheSettings) {
    startAs("Ann", "server.salt=pepper");
    logIn();
    EXPECT_EQ(social()->getFbActionState(), FB_STATE_SUCCEEDED);

    // A fetch is signed over the player's id, the salt and the action, so "222pepper1" fits id
    // 222. The signed text is a separate argument so that it can differ from the query.
    const auto fetch = [](const std::string& id, const std::string& signedText, const std::string& handled = "") {
        return ask("askMessageServer",
                   "?action=1&myid=" + id + "&checksum=" + MD5Helper::getMD5(signedText) + "&handleids=" + handled);
    };
    const std::string send = "?action=2&type=1&userdata=0&senderid=111&sendername=A&receiverid=222&checksum=";
    // A send is signed with the sender's id. The sender here is 111, so a text that starts with
    // the receiver's 222 is turned down.
    EXPECT_EQ(ask("askMessageServer", send + MD5Helper::getMD5("222pepper2")), "-1");
    EXPECT_EQ(ask("askMessageServer", send + MD5Helper::getMD5("111pepper2")), "2;OK");
    EXPECT_EQ(fetch("222", "222" + std::string(config::kDefaultServerSalt) + "1"), "-1");
    EXPECT_EQ(ask("askScoreServer", "publishandfetch.php?faboid=111&faboname=Eve&scores=9&checksum=0"), "-1");

    const std::string reply = fetch("222", "222pepper1");
    ASSERT_THAT(reply, testing::MatchesRegex("1;1~[^~]+~111~A~222~0"));
    // The reply starts with the four characters "1;1~", so the id runs from index 4 to the next
    // tilde. In "1;1~57~111~A~222~0" that tilde is at 6, which gives "57".
    const std::string messageId = reply.substr(4, reply.find('~', 4) - 4);
    // This query is signed correctly for 333, so the message must stay for another reason: 333 is
    // not its receiver.
    fetch("333", "333pepper1", messageId);
    EXPECT_EQ(fetch("222", "222pepper1"), reply) << "only the receiver may acknowledge";
    // The leading 1 answers the action and is no count, since it stays when no message is left.
    EXPECT_EQ(fetch("222", "222pepper1", messageId), "1;");
}

TEST_F(StandIns, AStoreThatCannotBeWrittenStillAnswers) {
    // The path goes through services.properties as if it were a folder. Both clients must still
    // reach an end state instead of waiting on.
    startAs("Ann", "store=services.properties/store");
    logIn();
    EXPECT_EQ(social()->getFbActionState(), FB_STATE_FAILED);
    EXPECT_EQ(settings()->getPlomMsg()->getState(), MSGS_READY);
}

TEST_F(StandIns, ASettingThatCannotBeUsedHasItsUsualValueWithALineThatNamesIt) {
    // The first line has the properties escape for NUL, which a path cannot contain; the second
    // address has no scheme. Login still succeeds because the usual values are used.
    const std::pair<std::string, std::string> kUnusable[] = {
        {"store=friends\\u0000", "store"},
        {"server.address=example.org/aiora", "server.address"},
    };
    for (const auto& [line, key] : kUnusable) {
        testing::internal::CaptureStderr();
        startAs("Ann", line);
        logIn();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(social()->getFbActionState(), FB_STATE_SUCCEEDED) << line;
        EXPECT_THAT(log, HasSubstr("java_tests: cannot use " + key + " of ")) << line;
    }
    EXPECT_TRUE(std::filesystem::exists(dataPath("store/scores.properties")));
}

TEST_F(StandIns, AByteOrderMarkBeforeTheFirstSettingIsSkipped) {
    // These bytes are the UTF-8 byte order mark. Left in place they would become part of the first
    // key, and the setting would not be found. The last escape ends at the p, which is no
    // hexadecimal digit.
    startWithSettings("Ann", "\xEF\xBB\xBFplayer.name=Zed\n");
    logIn();
    EXPECT_EQ(social()->getFaboName(), "Zed");
}

TEST_F(StandIns, ADamagedFileIsSetAsideAndItsServiceStartsAfresh) {
    const auto read = [this](const std::string& name) { return engine::readFile(dataPath(name)).value_or(""); };
    startAs("Ann");
    logIn();
    const std::string whole = read("account.properties");
    // The first damage cuts the file off at its last #; the second changes the first character of
    // the id, which must not be 0 already, and leaves the rest as it was. The order matters: the
    // second copy is numbered because .damaged is taken by then.
    const std::pair<std::string, std::string> kDamages[] = {
        {".damaged", whole.substr(0, whole.rfind('#'))},
        {".damaged2", std::string(whole).replace(whole.find("id=") + 3, 1, "0")},
    };
    for (const auto& [suffix, damaged] : kDamages) {
        std::ofstream(dataPath("account.properties")) << damaged;
        startAs("Ann");
        EXPECT_FALSE(social()->currentlyLoggedIn());
        logIn();
        EXPECT_TRUE(social()->currentlyLoggedIn());
        EXPECT_EQ(read("account.properties" + suffix), damaged);
    }
}

TEST_F(StandIns, AHostileStoreIsCutDownAndTheServicesWorkOn) {
    const engine::TemporaryFolder store;
    const auto seal = [&store](const char* file, const std::string& text) {
        engine::jni::callStatic(kProbe, "writeSealed", store.path() + "/" + file, text);
    };
    const auto isAnns = [](const PlomMsg& message) { return message.senderName == "Ann"; };
    const auto isLong = [](const PlomMsg& message) { return message.userData.size() > 300; };

    // About 7 MB each, or under a megabyte but with too many entries or too long ones.
    for (const auto& [entries, length] : {std::pair{2000, 3500}, std::pair{2000, 10}, std::pair{10, 2000}}) {
        // The name differs in each round, "Bob 2000x3500" being the first, so no round meets the
        // inbox of an earlier Bob.
        const std::string bob = "Bob " + std::to_string(entries) + "x" + std::to_string(length);
        startAs(bob, "store=" + store.path());
        logIn();
        const std::string bobsId = social()->getUniqueID();
        std::string messages, scores;
        for (int i = 0; i < entries; ++i) {
            const std::string id = std::to_string(900000 + i), padding(length, 'x');
            // After the key come the fields that the message server also answers with: type,
            // message id, sender id, sender name, receiver id and user data. The receiver is Bob,
            // so these entries are meant for his inbox.
            messages += id + "=1~" + id + "~" + id + "~Eve~" + bobsId + "~" + padding + "\n";
            scores += id + "=9,9,9,9,9;" + padding + "\n";
        }
        seal("messages.properties", messages);
        seal("scores.properties", scores);
        seal("leaderboards.properties", scores);

        startAs("Ann", "store=" + store.path());
        settings()->getGooglePlayServices()->startSignIn();
        logIn();
        settings()->getPlomMsg()->sendNewMessage(MESSAGE_LIFE_GIFT, "", bobsId);
        settings()->getGooglePlayServices()->showLeaderboards();
        settle();
        EXPECT_EQ(social()->getFbActionState(), FB_STATE_SUCCEEDED);
        EXPECT_THAT(ranking(LEVEL_1), Contains("Ann 0"));
        EXPECT_THAT(notices(), HasSubstr(". Ann  0 m"));

        startAs(bob, "store=" + store.path());
        refresh();
        EXPECT_EQ(settings()->getPlomMsg()->getState(), MSGS_READY);
        // Of 2000 messages at most 1000 may arrive, and the one Ann sent last must be among them,
        // so a cut may not drop the newest.
        EXPECT_LE(inbox().size(), 1000u);
        EXPECT_EQ(std::ranges::count_if(inbox(), isAnns), 1);
        EXPECT_TRUE(std::ranges::none_of(inbox(), isLong));
    }
}

TEST_F(StandIns, LeaderboardsAndAchievementsLast) {
    startAs("Bob");
    player()->checkHighscoreAndUnlocks(700, LEVEL_1);
    // The score was made before signing in, so the sign-in has to bring it to the leaderboard.
    settings()->getGooglePlayServices()->startSignIn();
    settle();
    startAs("Ann");
    player()->checkHighscoreAndUnlocks(300, LEVEL_1);
    settings()->getGooglePlayServices()->startSignIn();
    settings()->getGooglePlayServices()->unlockAchievement(config::kMultiplierAchievements[1].id);
    settings()->getGooglePlayServices()->unlockAchievement(config::kLevelAchievements[1]);
    for (int round = 0; round < 10; ++round) settings()->incrementPlayedGamesAmount();
    settle();

    startAs("Ann");
    EXPECT_TRUE(settings()->getGooglePlayServices()->currentlyConnected());
    settings()->getGooglePlayServices()->showLeaderboardsForLevel(LEVEL_1);
    EXPECT_THAT(notices(), HasSubstr("1. Bob  700 m\n2. Ann  300 m"));
    settings()->getGooglePlayServices()->showAchievements();
    EXPECT_THAT(notices(),
                testing::AllOf(HasSubstr("Rounds played (1 of 5): 10\n"), testing::ContainsRegex("Levels opened .*: 3"),
                               HasSubstr("Multipliers reached (1 of 11): 5")));
}

// Steps made while their file cannot be written are shown meanwhile, and go with the first write that works.
TEST_F(StandIns, AchievementsMadeWhileTheirFileCannotBeWrittenAreKept) {
    const auto expectAllSteps = [this] {
        settings()->getGooglePlayServices()->showAchievements();
        EXPECT_THAT(notices(), testing::AllOf(HasSubstr("Rounds played (1 of 5): 10\n"),
                                              testing::ContainsRegex("Levels opened .*: 3")));
    };
    startAs("Ann");
    settings()->getGooglePlayServices()->startSignIn();
    settle();
    {
        const testing_support::FullDisk disk(16);
        for (int round = 0; round < 10; ++round) settings()->incrementPlayedGamesAmount();
        settings()->getGooglePlayServices()->unlockAchievement(config::kLevelAchievements[1]);
        settle();
        expectAllSteps();
    }
    // This eleventh round makes the service write again, which must carry the waiting steps along.
    // The text still says 10, as it names the step reached and not the rounds played.
    settings()->incrementPlayedGamesAmount();
    settle();
    startAs("Ann");
    expectAllSteps();
}

// A step that reached its file counts once, even when the folder could not be synced after it.
TEST_F(StandIns, AchievementStepsWrittenWhileTheirFolderCannotBeSyncedCountOnce) {
    const auto playRounds = [this](int rounds) {
        for (int round = 0; round < rounds; ++round) settings()->incrementPlayedGamesAmount();
        settle();
    };
    startAs("Ann");
    settings()->getGooglePlayServices()->startSignIn();
    settle();
    {
        const testing_support::FailingFolderSyncs syncs(dataPath());
        // These four rounds reach the file though the sync of its folder fails. With the next five
        // the total is 9. Counted twice they would make 13 and open the first step too early;
        // lost, they would leave 6 after the last round.
        playRounds(4);
    }
    playRounds(5);
    startAs("Ann");
    settings()->getGooglePlayServices()->showAchievements();
    EXPECT_THAT(notices(), HasSubstr("Rounds played (0 of 5)\n"));
    playRounds(1);
    settings()->getGooglePlayServices()->showAchievements();
    EXPECT_THAT(notices(), HasSubstr("Rounds played (1 of 5): 10\n"));
}

TEST_F(StandIns, OnlyHarmlessLinksAreOpenedAndNoShellReadsThem) {
    const engine::TemporaryFolder folder;
    const std::string opener = folder.path() + "/open";
    // The script appends each argument on a line of its own to open.log beside it, so the log
    // shows what was passed. A shell on the way would have replaced $(id) and split the link at
    // the semicolon.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    startAs("Ann", "link.opener=" + opener, {.dataFolder = "", .openLinks = true});

    // Four of these eleven are opened: the last four, whose schemes are https, HTTP in capitals,
    // mailto and market. A leading space or a line break is enough to turn down an https link.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/bin/true", "--help", " https://a.example",
                            "https://a.example\nfile:///", "", "https://a.example/$(id);`id`&b", "HTTP://a.example",
                            "mailto:a@example.org", "market://details?id=a"}) {
        settings()->getPlomAds2()->openAdUrl(url);
    }
    java->waitUntilIdle();
    EXPECT_EQ(engine::readFile(opener + ".log"),
              "https://a.example/$(id);`id`&b\nHTTP://a.example\nmailto:a@example.org\nmarket://details?id=a\n");

    startAs("Ann", "link.opener=" + folder.path() + "/missing", {.dataFolder = "", .openLinks = true});
    settings()->getPlomAds2()->openAdUrl("https://a.example");
    EXPECT_EQ(notices(), "Your browser could not be opened. The link leads to\nhttps://a.example\n");
}

TEST_F(StandIns, TheSandboxFillsEveryScreenAndItsFriendsStayThere) {
    startAs("Ann", "", {.dataFolder = "", .sandbox = true});
    settings()->getPlomAds2()->checkForNewPlomAdsAndDownloadThem();
    logIn();
    EXPECT_EQ(ranking(LEVEL_1).size(), 7u);
    ASSERT_EQ(inbox().size(), 4u);
    EXPECT_TRUE(settings()->getPictureDataHolder()->getPictureForId(inbox().front().senderId));
    EXPECT_EQ(settings()->getPlomAds2()->getVisibleAds().size(), 3u);

    social()->spawnRequestDialog(FB_REQUEST_LIFE_REQUEST, "", "", "");
    EXPECT_TRUE(settings()->getAdInterface()->isVungleAdAvailable());
    settings()->getAdInterface()->playVungleAdWithType(VUNGLE::VUNGLE_MENU_COINS);
    settings()->getTapJoyInterface()->showOfferWall(kRewardWallProduct3);
    settle();
    refresh();
    EXPECT_EQ(player()->getCoins(), 200 + 20000);
    // Seven rows in the ranking are Ann and six friends, so the six new messages are one answer
    // from each friend to the request for a life.
    EXPECT_EQ(inbox().size(), 4u + 6u);

    // Started without the sandbox, the app must show none of its friends or ads, although the
    // player's name is the same.
    startAs("Ann");
    settings()->getPlomAds2()->checkForNewPlomAdsAndDownloadThem();
    refresh();
    EXPECT_THAT(ranking(LEVEL_1), ElementsAre("Ann 0"));
    EXPECT_THAT(settings()->getPlomAds2()->getVisibleAds(), IsEmpty());
}

}  // namespace
}  // namespace aiora
