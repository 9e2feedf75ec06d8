#pragma once

#include <string>

#include "model/Level.h"
#include "platform/BaseClassAndroid.h"

namespace aiora {

class CommonCallbackInterface;

// Leaderboards and achievements of the platform's games service, through the Java class PlomGooglePlayServices.
// Scores travel as one text: the best of every level, then the best of all.
class GooglePlayServiceAndroid final : public BaseClassAndroid {
public:
    explicit GooglePlayServiceAndroid(CommonCallbackInterface* callbacks);

    void startSignIn();
    void signOut();
    bool currentlyConnected();

    void showLeaderboards();
    void showLeaderboardsForLevel(Level level);
    void uploadNewScores();

    void showAchievements();
    void unlockAchievement(std::string_view id);
    void incrementAchievement(std::string_view id, int steps);

    std::string createScoreString() const;

private:
    void unlockEarnedAchievements();
    void showAchievementsImpl();

    CommonCallbackInterface* callbacks_;
    bool earnedAchievementsPushed_ = false;
};

}  // namespace aiora
