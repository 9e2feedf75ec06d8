/*
 * Turns results from the social, reward and video services into effects in the game. The social
 * and video callbacks leave flags and values in the shared variables, and handlePlatformEvents(),
 * run by the menu pass, takes each one, clears it and does the work. The two reward callbacks do
 * not wait for that pass: they pay at once through payReward(), which also serves watched videos.
 * A new kind of deferred result therefore needs both a place to wait and a line in
 * handlePlatformEvents().
 */
#include <algorithm>
#include <array>
#include <optional>

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/messages/AbstractPlomMsg.h"
#include "services/messages/MessageStore.h"
#include "services/rewards/AbstractTapJoyInterface.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "tasks/AchievementManager.h"
#include "tasks/AchievementManagerVariables.h"
#include "ui/IAchievementListener.h"

namespace aiora {

using namespace engine;

namespace {

// Paid for videos watched in the menu or after a round; a video watched for a life pays no coins.
constexpr int kCoinsPerVideo = 200;

struct WallReward {
    std::string_view productId;
    const char* logLine;
    int coins;
    BillingEnum notice;
};

constexpr std::array kWallRewards{
    WallReward{kRewardWallProduct1, "First!", 1000, BILLING_REWARD_WALL_1},
    WallReward{kRewardWallProduct2, "Second!", 7000, BILLING_REWARD_WALL_2},
    WallReward{kRewardWallProduct3, "Third!", 20000, BILLING_REWARD_WALL_3},
};

// A product id that is not in the table is paid like the first product, 1000 coins, and differs
// from it just in the log line.
constexpr WallReward kUnknownWallReward{"", "Else, first!", 1000, BILLING_REWARD_WALL_1};

// Keeps the highest value that is waiting: with 300 pending, 500 replaces it, and a later 400
// changes nothing. When another thread changes pending in between, the failed exchange reloads
// seen and the comparison runs again.
void raiseTo(std::atomic<int>& pending, int value) {
    int seen = pending;
    while (seen < value && !pending.compare_exchange_weak(seen, value)) continue;
}

std::optional<int> take(std::atomic<int>& pending) {
    // Reading and clearing are one atomic step. With a separate load and store, a result that
    // arrived between the two would be wiped out unseen.
    const int value = pending.exchange(AchievementManagerVariables::kNothingPending);
    return value != AchievementManagerVariables::kNothingPending ? std::optional(value) : std::nullopt;
}

bool take(std::atomic<bool>& event) {
    return event.exchange(false);
}

void reportSocialEvent(const std::string& action, const std::string& label) {
    Settings::aSendEvent("facebook", action, label, 0);
}

}  // namespace

// Just records what happened, because the call can come from a thread of the Java layer. Requests,
// player data and the menu are left to handlePlatformEvents().
void AchievementManager::cciFacebookActionCompleted(FbAction action, int value) {
    switch (action) {
        case FB_ACTION_LOGGED_IN:
            variables_->loggedIn = true;
            variables_->levelMenuOutdated = true;
            break;
        case FB_ACTION_REFRESH: variables_->refreshRequested = true; break;
        case FB_ACTION_FRIENDS_INVITED: variables_->invitedFriends = value; break;
        case FB_ACTION_PUBLISH_FAILED:
            setLastUploadSucceeded(false);
            log::debug("publish failed!");
            break;
        case FB_ACTION_SCORE_PUBLISHED:
            log::debug("saving user data: {}", value);
            setLastUploadSucceeded(true);
            // Several uploads can end before the next menu pass, and the best of their scores is
            // the one to report.
            raiseTo(variables_->publishedScore, value);
            log::debug("complete!");
            break;
        case FB_ACTION_SCORES_FETCHED:
            variables_->levelMenuOutdated = true;
            setLastUploadSucceeded(true);
            variables_->scoresFetched = true;
            log::debug("fetch scores succeeded!");
            break;
        case FB_ACTION_FETCH_FAILED: setLastUploadSucceeded(false); break;
        default: break;
    }
}

void AchievementManager::cciVideoAdWatchedSuccesfully() {
    log::debug("Video watched successfully !!!!!!!!");
    variables_->videoWatched = true;
}

bool AchievementManager::lastUploadSucceeded() const {
    return variables_->lastUploadSucceeded;
}

void AchievementManager::setLastUploadSucceeded(bool succeeded) {
    variables_->lastUploadSucceeded = succeeded;
}

// One point is worth one coin. The same number of points is then spent on the server, so that the
// balance paid out here is not left standing there.
void AchievementManager::cciTapjoyCurrentPointsOnServerReceived(const std::string&, int points) {
    payReward(points, BILLING_REWARD_WALL_1);
    getSettings()->getTapJoyInterface()->spendAmountOfPointsFromTheServer(points);
}

// The amount that comes with the purchase is ignored; the table sets the payout, so the second
// product gives 7000 coins whatever was passed.
void AchievementManager::cciGetjarPurchaseCompleted(const std::string& productId, int) {
    log::debug("Comparing {}", productId);
    const auto known = std::ranges::find(kWallRewards, std::string_view(productId), &WallReward::productId);
    const WallReward& reward = known != kWallRewards.end() ? *known : kUnknownWallReward;
    log::debug("{}", reward.logLine);
    payReward(reward.coins, reward.notice);
}

// The coins are added and saved even when neither a game nor a menu is there to show the notice.
void AchievementManager::payReward(int coins, BillingEnum notice) {
    getSettings()->modifyCoinsAndSave(coins);
    if (IAchievementListener* listener = getAchievementListener()) listener->purchaseStatusChanged(true, notice);
}

void AchievementManager::handlePlatformEvents() {
    Settings* settings = getSettings();
    if (take(variables_->loggedIn)) handleLogin();
    if (const auto friends = take(variables_->invitedFriends)) handleInvitations(*friends);
    if (take(variables_->refreshRequested)) handleRefresh();
    // The listener is tested before the flag is taken. During a round the flag therefore stays
    // set, and the level menu is updated in the first pass after the round; the other way round
    // the update would be lost.
    if (!settings->gameListener && take(variables_->levelMenuOutdated)) settings->updateLevelMenuAfterFaboAction();
    if (const auto score = take(variables_->publishedScore)) settings->getSettingsPlayer()->publishScoreSuccess(*score);
    // Holds a value just when a dialog has ended since the last pass.
    if (const auto dialog = takeFinishedDialog()) handleFinishedDialog(*dialog);
    if (take(variables_->scoresFetched)) settings->getFacebookInterface()->fetchImagesForLastScores();
    if (take(variables_->videoWatched)) handleWatchedVideo();
}

void AchievementManager::handleLogin() {
    reportSocialEvent("user_logged_in", "");
    log::debug("Logged in to facebook -action complete!");
    getSettings()->getSettingsPlayer()->userLoggedInToFaboSuccess();
    getSettings()->getFacebookInterface()->fetchFriendScoresQuery();
}

void AchievementManager::handleInvitations(int friends) {
    reportSocialEvent("friends_requested", std::to_string(friends));
    getSettings()->getSettingsPlayer()->userJustRequestedFriends();
}

void AchievementManager::handleRefresh() {
    getSettings()->getFacebookInterface()->fetchFriendScoresQuery();
    getSettings()->getPlomMsg()->fetchMessagesFromServer({});
}

void AchievementManager::handleFinishedDialog(const DialogFinishedData& dialog) {
    Settings* settings = getSettings();
    // A cancelled dialog sent nothing, and must not complete the task that asks for it. The request that it would
    // have answered is there to be answered again.
    if (!dialog.success || dialog.receiverIds.empty()) {
        if (dialog.type == FB_REQUEST_LIFE_GIFT) settings->getMsgStore()->bringBackUnanswered();
        return;
    }

    // A life request goes to all chosen friends, while a gift goes to the first receiver alone,
    // which is why its event always carries the label 1. Other dialog types need nothing more
    // here.
    if (dialog.type == FB_REQUEST_LIFE_REQUEST) {
        reportSocialEvent("user_requests_life", std::to_string(dialog.receiverIds.size()));
        settings->getPlomMsg()->sendNewMessages(MESSAGE_LIFE_REQUEST, "", dialog.receiverIds);
        settings->getSettingsPlayer()->userRequestedLife(true);
    } else if (dialog.type == FB_REQUEST_LIFE_GIFT) {
        reportSocialEvent("user_gave_life", "1");
        settings->getMsgStore()->lifeOnItsWay(dialog.receiverIds.front());
        settings->getPlomMsg()->sendNewMessage(MESSAGE_LIFE_GIFT, "", dialog.receiverIds.front());
        settings->getSettingsPlayer()->userGaveLife(true);
    }
}

void AchievementManager::handleWatchedVideo() {
    Settings::aSendEvent("ads", "vungle_video_watched", "", 0);
    // A video watched for a life goes to the lives handler. The other two cases pay the same coins
    // and differ in the notice, and a type without a case of its own counts as watched in the
    // menu.
    switch (getSettings()->getAdInterface()->getLastVungleAdWatchedType()) {
        case VUNGLE::VUNGLE_LIFE: getSettings()->getSettingsPlayer()->getLivesHandler()->vungleVideoWatched(); break;
        case VUNGLE::VUNGLE_GAMEOVER_COINS: payReward(kCoinsPerVideo, BILLING_VIDEO_COINS_GAMEOVER); break;
        default: payReward(kCoinsPerVideo, BILLING_VIDEO_COINS_MENU); break;
    }
}

}  // namespace aiora
