#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/Level.h"
#include "platform/BaseClassAndroid.h"
#include "services/ServiceTypes.h"
#include "services/scores/ScoreData.h"
#include "services/scores/ScoreDataModel.h"

namespace aiora {

class CommonCallbackInterface;
class Settings;
struct PictureData;

// The player's account on the social network, and the score server that ranks the player among friends.
// Screens ask from the main thread; the answers come on Java threads and wait here to be noticed.
class AbstractFacebookInterface : public BaseClassAndroid {
public:
    explicit AbstractFacebookInterface(CommonCallbackInterface* callbacks);

    virtual bool isConnectedToInternet() = 0;
    virtual bool currentlyLoggedIn() = 0;
    virtual std::string getUniqueID() = 0;
    virtual std::string getFaboName() = 0;
    virtual std::string getAccessToken() = 0;
    virtual bool checkForPermissions() { return true; }

    virtual void authorizeUser() = 0;
    virtual void logoutUser() = 0;
    virtual void inviteFriends(const std::string& message) = 0;
    virtual void likeUs() = 0;
    virtual void spawnRequestDialog(FacebookRequestType type, const std::string& message, const std::string& title,
                                    const std::string& data) = 0;
    int getNextDialogId() { return ++lastDialogId_; }

    // Counted requests: at most three are out at a time.
    virtual void publishAchievement(int achievement) = 0;
    virtual void publishScore(int score, Level level) = 0;
    virtual void fetchFriendScores() = 0;
    virtual void fetchGlobalBestScores() = 0;
    bool threadStarting();
    void threadCompleted();
    void resetThreadCounter() { runningRequests_ = 0; }

    // Each publishes the player's best scores and asks for a list in return.
    void fetchFriendScoresQuery() { fetchScores(FB_QUERY_FRIENDS); }
    void fetchGlobalScoresQuery() { fetchScores(FB_QUERY_GLOBAL); }
    void fetchImagesForLastScores();
    FbActionState getFbActionState() const { return fbActionState_; }
    int getNewestFriendScoreRevision() const { return friendsScoreRevision_; }
    int getNewestGlobalScoreRevision() const { return globalScoreRevision_; }

    // Guards the score holders of Settings. The three reads below take it themselves.
    std::mutex& scoreDataLock() { return scoreDataLock_; }
    std::optional<ScoreDataModel> getPlayerScoreData();
    std::vector<ScoreDataModel> getScoreDataForLevel(Level level);
    // The player's row and up to two of its neighbours, the best first.
    std::vector<ScoreDataModel> getFewScoresForLevel(Level level);

    static std::string calculateScoreChecksum(int score, const std::string& socialId);

    // These run on a Java thread.
    void fbActionCompleted(FbAction action, int value);
    void fbRequestCompleted(int dialogId, FacebookRequestType type, bool success,
                            const std::vector<std::string>& receiverIds);
    void queryReplyReceived(FacebookQueryType type, const std::string& reply);
    void fbScoreDataAcquired(const std::vector<ScoreData>& records, ScoreType type);
    void fbPictureDataAcquired(const PictureData& picture, ScoreType type);

protected:
    virtual void sendQueryToServer(FacebookQueryType type, const std::string& query) = 0;
    virtual void fetchImagesForIds(const std::string& ids) = 0;

    // Tells whether the query went out.
    bool fetchScores(FacebookQueryType type);
    Settings* settings() const;

private:
    static std::string getC1String() { return "c1"; }
    static std::string getC2String() { return "c2"; }
    static std::string getUserdataString() { return "0"; }
    static std::string getChecksumString(const std::string& socialId, const std::string& scores);
    std::string getScoreDataString() const;
    std::vector<ScoreDataModel> copyFriendRows();
    std::string queriedPlayer();

    CommonCallbackInterface* callbacks_;
    std::string pendingPictureIds_;
    // The player who asked for the lists: a reply on the Java thread finds the own record by it.
    std::string queriedId_;
    std::mutex queriedIdLock_;
    std::mutex scoreDataLock_;
    std::atomic<int> friendsScoreRevision_ = 0;
    std::atomic<int> globalScoreRevision_ = 0;
    std::atomic<FbActionState> fbActionState_ = FB_STATE_SUCCEEDED;
    std::atomic<int> runningRequests_ = 0;
    int lastDialogId_ = 1;
};

}  // namespace aiora
