/*
 * Sends score lists, pictures and dialog results through the platform's callbacks and reads back
 * the rows, rankings and images that come of them. Score lists fill their rows at once, whereas
 * pictures wait in a ring until update() runs. Rows last from one reply to the next, so a test can
 * send a good list and then see what a later call leaves of it.
 */
#include <gmock/gmock.h>

#include "app/Settings.h"
#include "services/scores/PictureDataHolder.h"
#include "services/scores/ScoreDataHolder.h"
#include "services/scores/ScoreDataListForGame.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "support/GameFixture.h"
#include "support/SamplePicture.h"
#include "tasks/AchievementManager.h"

namespace aiora {
namespace {

using testing::ElementsAre;
using testing_support::samplePicture;

// Without Java the player's own id is the empty text, so a record without an id is the player's.
class Scores : public testing_support::GameFixture {
protected:
    static FacebookInterfaceAndroid* social() { return settings()->getFacebookInterface(); }
    static PictureDataHolder* pictures() { return settings()->getPictureDataHolder(); }

    // "name/id/score/rank/level", or nothing for an empty slot.
    static std::string row(ScoreType type, int slot) {
        const ScoreDataModel* row = settings()->getScoreData(type)->getRow(slot);
        return row ? row->name + "/" + row->socialId + "/" + row->score + "/" + row->rank + "/" + row->level : "";
    }

    static void sendPicture(const char* id, const std::string& bytes) {
        pictureDataAcquired(id, bytes.data(), static_cast<int>(bytes.size()), SCORE_FRIENDS);
    }
};

TEST_F(Scores, EachFormOfListFillsItsOwnFields) {
    // The fourth field is the level and the fifth the list of level scores. Friends are sorted by
    // score, which puts top first; short has too few fields, and twin repeats the id 1, so both
    // are dropped. The backslash in the name turns into a blank.
    fbServerReplyReceived(FB_QUERY_FRIENDS, "a\\b_1_500_3_100,,200;short_2_9_1;top_3_1000_4_7;twin_1_2_1_0");
    EXPECT_EQ(row(SCORE_FRIENDS, 0), "top/3/1000//4");
    EXPECT_EQ(row(SCORE_FRIENDS, 1), "a b/1/500//3");
    EXPECT_EQ(row(SCORE_FRIENDS, 2), "");
    // The gap between the commas reads as 0, and so do the levels after the last one given.
    EXPECT_THAT(settings()->getScoreData(SCORE_FRIENDS)->getRow(1)->levelScores,
                ElementsAre("100", "0", "200", "0", "0", "0"));

    // In a global reply the fifth field is the rank. The order of the server stands: low comes
    // before high despite its 5 against 900.
    fbServerReplyReceived(FB_QUERY_GLOBAL, "short_2_9_1;low_1_5_3_77;high_3_900_4_78;");
    EXPECT_EQ(row(SCORE_GLOBAL, 0), "low/1/5/77/3");

    // In this form the rank comes before the level, and an entry needs a separator after its last
    // field, which x lacks.
    scoreDataAcquired("n_1_9_2_3_;x_2_8_1_2", SCORE_GLOBAL);
    EXPECT_EQ(row(SCORE_GLOBAL, 0), "n/1/9/2/3");
    EXPECT_EQ(row(SCORE_GLOBAL, 1), "");
}

TEST_F(Scores, ErrorsAndUnknownListsLeaveTheRowsAlone) {
    fbServerReplyReceived(FB_QUERY_FRIENDS, "a_1_500_3_100");
    for (const char* reply : std::initializer_list<const char*>{"-1", "", nullptr})
        fbServerReplyReceived(FB_QUERY_FRIENDS, reply);
    fbServerReplyReceived(2, "b_2_9_1_1");
    scoreDataAcquired("b_2_9_1_1_;", 2);
    EXPECT_EQ(row(SCORE_FRIENDS, 0), "a/1/500//3");
    EXPECT_EQ(row(SCORE_GLOBAL, 0), "");
    // The revision went up for the one good friend list and for none of the calls after it.
    EXPECT_EQ(social()->getNewestFriendScoreRevision(), 1);
}

TEST_F(Scores, ALongListKeepsFiftyASeparatorAndOneMore) {
    std::string reply;
    // Scores run from 1 to 60, so the best fifty end with 11 in slot 49. Slot 50 holds the
    // separator and slot 51 the next best, 10; the late entry then finds no room.
    for (int i = 1; i <= 60; ++i) reply += "p_" + std::to_string(i) + "_" + std::to_string(i) + "_1_0;";
    fbServerReplyReceived(FB_QUERY_FRIENDS, reply.c_str());
    settings()->getScoreData(SCORE_FRIENDS)->addScoreEntry("late", "99", "1", "", "1", {});
    EXPECT_EQ(row(SCORE_FRIENDS, 0), "p/60/60//1");
    EXPECT_EQ(row(SCORE_FRIENDS, 49), "p/11/11//1");
    EXPECT_EQ(row(SCORE_FRIENDS, 50), ".../.../.../.../...");
    EXPECT_EQ(row(SCORE_FRIENDS, 51), "p/10/10//1");
}

// A send takes the player's name from the own row, so below 51 better friends it must still be there.
TEST_F(Scores, ThePlayerBelowFiftyOneFriendsKeepsTheLastRow) {
    // The player's 5 lies below all the friends, who start at 101. Behind ten friends that means
    // slot 10. Behind fifty it would be slot 50, but the separator is there, so the player moves
    // to 51, and with more friends keeps that slot ahead of a better one.
    for (const auto& [friends, ownSlot] : {std::pair{10, 10}, {50, 51}, {51, 51}, {60, 51}}) {
        std::string reply = "*__5_1_0;";
        for (int i = 1; i <= friends; ++i) reply += "p_" + std::to_string(i) + "_" + std::to_string(100 + i) + "_1_0;";
        fbServerReplyReceived(FB_QUERY_FRIENDS, reply.c_str());
        EXPECT_EQ(row(SCORE_FRIENDS, ownSlot), "*//5//1") << friends;
        EXPECT_EQ(row(SCORE_FRIENDS, 0), "p/" + std::to_string(friends) + "/" + std::to_string(100 + friends) + "//1");
        EXPECT_TRUE(social()->getPlayerScoreData()) << friends;
    }
}

TEST_F(Scores, TheGameOverPanelGetsThePlayersNeighbours) {
    const std::string three = "A_1_0_1_30;B_2_0_1_20;C_3_0_1_10;";
    // The last field, the score on the level, decides, as the totals are all 0. With 15 the player
    // stands between the 20 of B and the 10 of C. At either end the window shifts so that it still
    // shows three, and without an own record it is empty.
    const std::pair<std::string, std::string> kCases[] = {
        {three, ""},
        {three + "*__0_1_35", "*AB"},
        {three + "*__0_1_15", "B*C"},
        {three + "*__0_1_5", "BC*"},
        {"A_1_0_1_30;*__0_1_5", "A*"},
        {"*__0_1_5", "*"},
    };
    for (const auto& [reply, expected] : kCases) {
        fbServerReplyReceived(FB_QUERY_FRIENDS, reply.c_str());
        std::string names;
        for (const ScoreDataModel& row : social()->getFewScoresForLevel(LEVEL_1)) names += row.name;
        EXPECT_EQ(names, expected) << reply;
    }
}

TEST_F(Scores, ARoundRanksThoseWhoHaveScoredOnItsLevel) {
    // An empty ranking has no last index, which reads as -1.
    EXPECT_EQ(ScoreDataListForGame(LEVEL_2).getLastIndex(), -1);

    // The second level score counts here: C has 70 and A has 10, while B has none and is left out
    // despite the total of 800. The player's 40 is kept apart from the entries.
    fbServerReplyReceived(FB_QUERY_FRIENDS, "A_1_900_2_900,10;B_2_800_1_800;C_3_70_2_1,70;*__40_2_1,40");
    const ScoreDataListForGame list(LEVEL_2);
    ASSERT_EQ(list.getLastIndex(), 1);
    EXPECT_EQ(list.getEntries()[0].socialId, "3");
    EXPECT_EQ(list.getEntries()[1].score, 10);
    EXPECT_EQ(list.getOwnEntry().score, 40);
}

TEST_F(Scores, TheFirstGoodPictureOfAPlayerAppearsAtTheNextUpdate) {
    // Neither the null id nor the unreadable bytes use up the place of player 1. The picture 16
    // wide is the first good one, and the one 24 wide comes too late.
    sendPicture(nullptr, samplePicture(8));
    sendPicture("1", "not a picture");
    sendPicture("1", samplePicture(16));
    sendPicture("1", samplePicture(24));
    EXPECT_FALSE(pictures()->getPictureForId("1"));
    pictures()->update();
    ASSERT_TRUE(pictures()->getPictureForId("1"));
    EXPECT_EQ(pictures()->getPictureForId("1")->width, 16);
}

TEST_F(Scores, APictureThatFindsTheRingFullIsLost) {
    // With no update in between, 51 pictures are more than the ring holds. The newest is dropped,
    // and the oldest is not overwritten.
    for (int id = 0; id <= 50; ++id) sendPicture(std::to_string(id).c_str(), samplePicture(8));
    pictures()->update();
    EXPECT_TRUE(pictures()->getPictureForId("0"));
    EXPECT_FALSE(pictures()->getPictureForId("50"));
}

TEST_F(Scores, AtMostThreeRequestsAreOut) {
    // This completion arrives with no request out and must not make room for a fourth one later.
    actionComplete(FB_ACTION_ACHIEVEMENT_PUBLISHED, 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(social()->threadStarting());
    // A like ends no request, so the three are still out; the failed fetch below does free a
    // place.
    actionComplete(FB_ACTION_LIKED, 0);
    EXPECT_FALSE(social()->threadStarting());

    actionComplete(FB_ACTION_FETCH_FAILED, 0);
    EXPECT_EQ(social()->getFbActionState(), FB_STATE_FAILED);
    EXPECT_TRUE(social()->threadStarting());
    actionComplete(FB_ACTION_SCORES_FETCHED, 0);
    EXPECT_EQ(social()->getFbActionState(), FB_STATE_SUCCEEDED);
}

TEST_F(Scores, FinishedDialogsAreTakenTheNewestFirst) {
    requestDialogFinished(2, FB_REQUEST_LIFE_REQUEST, true, "a~b~");
    requestDialogFinished(3, FB_REQUEST_LIFE_GIFT, false, "");
    // A null list of receivers drops the dialog, so 3 is the newest one left, although its own
    // list is empty. The separator at the end of a~b~ adds no third receiver.
    requestDialogFinished(4, FB_REQUEST_LIFE_GIFT, true, nullptr);
    CommonCallbackInterface* receiver = settings()->getAchievementManager();
    EXPECT_EQ(receiver->takeFinishedDialog().value().dialogId, 3);
    EXPECT_THAT(receiver->takeFinishedDialog().value().receiverIds, ElementsAre("a", "b"));
    EXPECT_FALSE(receiver->takeFinishedDialog());
}

}  // namespace
}  // namespace aiora
