#pragma once

#include <atomic>

#include "services/social/AbstractFacebookInterface.h"

namespace aiora {

// Reaches the social network and the score server through the Java class PlomFacebook.
// Without Java the player is simply offline and never logged in.
class FacebookInterfaceAndroid final : public AbstractFacebookInterface {
public:
    explicit FacebookInterfaceAndroid(CommonCallbackInterface* callbacks);
    ~FacebookInterfaceAndroid() override;

    static FacebookInterfaceAndroid* getFacebookInterfaceAndroid() { return mFacebookInterface; }

    bool isConnectedToInternet() override;
    bool currentlyLoggedIn() override;
    std::string getUniqueID() override;
    std::string getFaboName() override;
    std::string getAccessToken() override;

    void authorizeUser() override;
    void logoutUser() override;
    void inviteFriends(const std::string& message) override;
    void likeUs() override;
    void spawnRequestDialog(FacebookRequestType type, const std::string& message, const std::string& title,
                            const std::string& data) override;

    void publishAchievement(int achievement) override;
    void publishScore(int score, Level level) override;
    void fetchFriendScores() override;
    void fetchGlobalBestScores() override;
    void fetchGlobalOwnStandingScores();

    // Where the entry points below hand over, on a Java thread.
    void androidFbActionCompleted(int action, int value);
    void androidFbScoreDataAcquired(const std::vector<ScoreData>& records, int scoreType);
    void androidFbPictureDataAcquired(const PictureData& picture, int scoreType);

private:
    void sendQueryToServer(FacebookQueryType type, const std::string& query) override;
    void fetchImagesForIds(const std::string& ids) override;
    void startCountedQuery(FacebookQueryType type);

    static inline std::atomic<FacebookInterfaceAndroid*> mFacebookInterface = nullptr;
};

// Points the entry points below at the first bridge made; a later one does not take its place.
void initFacebookInterface();

// Entry points for the Java layer's threads.
void actionComplete(int action, int value);
void stateChanged(int state);
void forceHideScoreLayer();
void requestDialogFinished(int dialogId, int requestType, bool success, const char* receiverIds);
void fbServerReplyReceived(int queryType, const char* reply);
void scoreDataAcquired(const char* list, int scoreType);
void pictureDataAcquired(const char* socialId, const char* bytes, int length, int scoreType);
std::string calculateCheckSumAndroid(const char* socialId, int score, int level);

}  // namespace aiora
