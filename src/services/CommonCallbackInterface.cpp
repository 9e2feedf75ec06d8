/*
 * Receives the services' reports and keeps the few that the game asks for later: finished dialogs,
 * an ad's arrival and the wish to hide the score layer. The other reports are only logged, unless
 * a subclass overrides them. Reports may come from other threads, so the dialogs are kept under a
 * mutex and the two flags are atomic.
 */
#include "services/CommonCallbackInterface.h"

#include "engine/core/Log.h"

namespace aiora {

using namespace engine;

void CommonCallbackInterface::cciFacebookActionCompleted(FbAction action, int) {
    log::debug("Facebook action {} completed", static_cast<int>(action));
}

// An override has to call this version, or takeFinishedDialog() will not find the dialog: the
// queue is private.
void CommonCallbackInterface::cciFbDialogCompleted(int dialogId, FacebookRequestType type, bool success,
                                                   const std::vector<std::string>& receiverIds) {
    const std::lock_guard lock(finishedDialogsLock_);
    finishedDialogs_.push_back({type, dialogId, success, receiverIds});
}

// Takes one dialog per call, the newest first: after A and B it gives B, then A, then nothing.
std::optional<DialogFinishedData> CommonCallbackInterface::takeFinishedDialog() {
    const std::lock_guard lock(finishedDialogsLock_);
    if (finishedDialogs_.empty()) return std::nullopt;
    DialogFinishedData newest = std::move(finishedDialogs_.back());
    finishedDialogs_.pop_back();
    return newest;
}

void CommonCallbackInterface::cciForceHideScoreLayer() {
    log::debug("Force hide scorelayer!");
    hideScoreLayer_ = true;
}

// Asking does not clear the flag; it stays set until cciResetScoreLayerFlag().
bool CommonCallbackInterface::cciShouldHideScoreLayer() {
    return hideScoreLayer_;
}

void CommonCallbackInterface::cciResetScoreLayerFlag() {
    hideScoreLayer_ = false;
}

void CommonCallbackInterface::cciTapjoyCurrentPointsOnServerReceived(const std::string& currency, int points) {
    log::debug("Current points on server: {}, currency: {}", points, currency);
}

void CommonCallbackInterface::cciTapjoySpendPointsSuccessfullyCompleted() {
    log::debug("spendPointsSucceeded!");
}

void CommonCallbackInterface::cciTapjoyErrorOccuredDuringRequest(TapJoyErrorType, const std::string& message) {
    log::debug("Error: {}", message);
}

void CommonCallbackInterface::cciGetjarPurchaseCompleted(const std::string& productId, int amount) {
    log::debug("Reward wall product completed: {}, {}", productId, amount);
}

void CommonCallbackInterface::cciAdmobAdReceivedSuccessfully(AdType type) {
    log::debug("Ad received successfully: {}", static_cast<int>(type));
    // Never cleared, not even by a later failure, so hasReceivedAd() means that some ad has
    // arrived at least once.
    adReceived_ = true;
}

void CommonCallbackInterface::cciAdmobFailedToReceiveAd(AdType, const std::string& message) {
    log::debug("Failed to receive ad: {}", message);
}

void CommonCallbackInterface::cciVideoAdWatchedSuccesfully() {
    log::debug("Video ad watched");
}

}  // namespace aiora
