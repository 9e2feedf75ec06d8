/*
 * Connects the social account to its Java class in both directions. The methods call into Java
 * through callJava(), while the free functions at the end take what Java sends, find the bridge in
 * gFacebookInterface and hand over converted values. Those that need the bridge do nothing without
 * it. Counted queries start in startCountedQuery(), and their place is freed when Java reports an
 * end, or at once when nothing went out.
 */
#include "services/social/FacebookInterfaceAndroid.h"

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "services/DownloadedPicture.h"
#include "services/scores/PictureData.h"
#include "services/scores/ScoreListParser.h"
#include "ui/Localization.h"

namespace aiora {

using namespace engine;

namespace {

// Set during a hand-over; what arrives on another thread meanwhile is dropped.
std::atomic<bool> takingScoreList = false;
std::atomic<bool> takingPicture = false;

std::atomic<FacebookInterfaceAndroid*> gFacebookInterface = nullptr;

FacebookInterfaceAndroid* social() {
    return gFacebookInterface;
}

}  // namespace

FacebookInterfaceAndroid::FacebookInterfaceAndroid(CommonCallbackInterface* callbacks)
    : AbstractFacebookInterface(callbacks) {
    initAndroidClass("com/plomvik/common/PlomFacebook");
    mFacebookInterface = this;
    initFacebookInterface();
}

FacebookInterfaceAndroid::~FacebookInterfaceAndroid() {
    if (mFacebookInterface == this) mFacebookInterface = nullptr;
    // On a mismatch compare_exchange_strong() writes the value it found into its first argument,
    // so it needs a copy. The pointer is cleared only if it still names this object; another
    // bridge stays registered.
    FacebookInterfaceAndroid* self = this;
    gFacebookInterface.compare_exchange_strong(self, nullptr);
}

void initFacebookInterface() {
    FacebookInterfaceAndroid* none = nullptr;
    // Only an empty pointer is filled, so a second call leaves the first bridge in place.
    gFacebookInterface.compare_exchange_strong(none, FacebookInterfaceAndroid::getFacebookInterfaceAndroid());
}

bool FacebookInterfaceAndroid::isConnectedToInternet() {
    log::debug("Checking for internet connection ...");
    const bool connected = callJava<bool>("currentlyConnected");
    log::debug("Returned {}", connected ? "TRUE" : "FALSE");
    return connected;
}

bool FacebookInterfaceAndroid::currentlyLoggedIn() {
    // While the game is paused the answer is false and Java is not asked. Otherwise
    // initRopeClass() goes before the isBound() test, and an unbound class also counts as logged
    // out.
    if (const Settings* hub = settings(); hub && hub->paused()) return false;
    initRopeClass(false);
    return isBound() && callJava<bool>("currentlyLogged");
}

std::string FacebookInterfaceAndroid::getUniqueID() {
    return callJava<std::string>("getUserID");
}

std::string FacebookInterfaceAndroid::getFaboName() {
    return callJava<std::string>("getUserName");
}

std::string FacebookInterfaceAndroid::getAccessToken() {
    return callJava<std::string>("getAccessToken");
}

void FacebookInterfaceAndroid::authorizeUser() {
    // Set before the call, so that the flag is up by the time the player comes back from what Java
    // opens; the invite, like and request calls do the same.
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("authorize");
}

void FacebookInterfaceAndroid::logoutUser() {
    callJava("logout");
}

void FacebookInterfaceAndroid::inviteFriends(const std::string& message) {
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("inviteFriends", message);
}

void FacebookInterfaceAndroid::likeUs() {
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("likeUs");
}

void FacebookInterfaceAndroid::spawnRequestDialog(FacebookRequestType type, const std::string& message,
                                                  const std::string& title, const std::string& data) {
    Settings::doNotShowFullscreenAdInNextResume = true;
    callJava("showRequestDialog", getNextDialogId(), type, message, title, data);
}

void FacebookInterfaceAndroid::sendQueryToServer(FacebookQueryType type, const std::string& query) {
    callJava("sendServerQuery", type, query);
}

void FacebookInterfaceAndroid::fetchImagesForIds(const std::string& ids) {
    callJava("requestPicturesFromFabo", ids);
}

// Achievements belong to the games service; the social network has nowhere to put one.
void FacebookInterfaceAndroid::publishAchievement(int achievement) {
    // Takes a place only to free it again within fbActionCompleted(), which also sets the failed
    // state and tells the callbacks. With three requests out, none of this happens.
    if (threadStarting()) fbActionCompleted(FB_ACTION_FAILED, achievement);
}

// Every query publishes the stored best scores, which is all that the server keeps.
void FacebookInterfaceAndroid::publishScore(int, Level) {
    // Both arguments are unused, so a new best score must be stored in its LevelItem before this
    // call.
    startCountedQuery(FB_QUERY_FRIENDS);
}

void FacebookInterfaceAndroid::fetchFriendScores() {
    startCountedQuery(FB_QUERY_FRIENDS);
}

void FacebookInterfaceAndroid::fetchGlobalBestScores() {
    startCountedQuery(FB_QUERY_GLOBAL);
}

// The global list ends with the player's own standing.
void FacebookInterfaceAndroid::fetchGlobalOwnStandingScores() {
    startCountedQuery(FB_QUERY_GLOBAL);
}

void FacebookInterfaceAndroid::startCountedQuery(FacebookQueryType type) {
    // At the limit nothing is sent. If fetchScores() gives up, no completion will follow, so the
    // place is freed here; otherwise fbActionCompleted() frees it.
    if (threadStarting() && !fetchScores(type)) threadCompleted();
}

void FacebookInterfaceAndroid::androidFbActionCompleted(int action, int value) {
    fbActionCompleted(FbAction{action}, value);
}

void FacebookInterfaceAndroid::androidFbScoreDataAcquired(const std::vector<ScoreData>& records, int scoreType) {
    fbScoreDataAcquired(records, ScoreType{scoreType});
}

void FacebookInterfaceAndroid::androidFbPictureDataAcquired(const PictureData& picture, int scoreType) {
    fbPictureDataAcquired(picture, ScoreType{scoreType});
}

void actionComplete(int action, int value) {
    if (auto* bridge = social()) bridge->androidFbActionCompleted(action, value);
}

// The screens ask for the login state each frame, and close the score list themselves.
void stateChanged(int) {}
void forceHideScoreLayer() {}

void requestDialogFinished(int dialogId, int requestType, bool success, const char* receiverIds) {
    if (auto* bridge = social(); bridge && receiverIds) {
        // The ids come joined by '~': "12~34" becomes two receivers.
        bridge->fbRequestCompleted(dialogId, FacebookRequestType{requestType}, success,
                                   Localization::split(receiverIds, '~'));
    }
}

void fbServerReplyReceived(int queryType, const char* reply) {
    if (auto* bridge = social(); bridge && reply) bridge->queryReplyReceived(FacebookQueryType{queryType}, reply);
}

void scoreDataAcquired(const char* list, int scoreType) {
    auto* bridge = social();
    if (!bridge || !list) return;
    // Tests and sets in one step, so of two threads only one goes on. The null checks stand before
    // it, because a return after it would leave the flag up and block later lists.
    if (takingScoreList.exchange(true)) {
        log::debug("JNI - ScoreDataLock was active!!");
        return;
    }
    bridge->androidFbScoreDataAcquired(parseJavaScoreList(list), scoreType);
    takingScoreList = false;
}

void pictureDataAcquired(const char* socialId, const char* bytes, int length, int scoreType) {
    auto* bridge = social();
    // Once the exchange has put the flag up, the checks below are branches rather than returns:
    // each path must reach the reset at the end.
    if (!bridge || takingPicture.exchange(true)) return;
    if (!socialId) {
        log::debug("Error: id is null in pictureDataAcquired.");
    } else if (!bytes) {
        log::debug("Error: image is null in pictureDataAcquired.");
    } else if (auto picture = decodeDownloadedPicture(bytes, length)) {
        bridge->androidFbPictureDataAcquired({socialId, std::move(picture)}, scoreType);
    }
    takingPicture = false;
}

std::string calculateCheckSumAndroid(const char* socialId, int score, int) {
    // calculateScoreChecksum() hands "-1" and "-2" back unchanged, so "-3" tells a null id apart
    // from them.
    return socialId ? AbstractFacebookInterface::calculateScoreChecksum(score, socialId) : "-3";
}

}  // namespace aiora
