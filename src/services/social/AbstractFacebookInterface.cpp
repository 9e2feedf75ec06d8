/*
 * Counts running requests, tracks the state of the last action and passes results on to the
 * callbacks and the picture holder. threadStarting() takes one of three places, and
 * fbActionCompleted() gives it back when Java reports the end. Picture ids gathered with a score
 * list wait in pendingPictureIds_ until fetchImagesForLastScores() sends them.
 */
#include "services/social/AbstractFacebookInterface.h"

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "services/CommonCallbackInterface.h"
#include "services/scores/PictureDataHolder.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kMaxRunningRequests = 3;

}  // namespace

AbstractFacebookInterface::AbstractFacebookInterface(CommonCallbackInterface* callbacks) : callbacks_(callbacks) {}

Settings* AbstractFacebookInterface::settings() const {
    return callbacks_ ? callbacks_->getSettings() : nullptr;
}

bool AbstractFacebookInterface::threadStarting() {
    // Only this thread counts up, so the count cannot pass the limit between the test and the step.
    if (runningRequests_ >= kMaxRunningRequests) {
        log::debug("Too many threads running!");
        return false;
    }
    ++runningRequests_;
    return true;
}

void AbstractFacebookInterface::threadCompleted() {
    int running = runningRequests_;
    // A failed exchange reloads running, so the test against zero is made again on the fresh
    // count. The count thus stays at 0 when a completion arrives after resetThreadCounter().
    while (running > 0 && !runningRequests_.compare_exchange_weak(running, running - 1)) {
    }
}

void AbstractFacebookInterface::fbActionCompleted(FbAction action, int value) {
    switch (action) {
        case FB_ACTION_ACHIEVEMENT_PUBLISHED:
        // A publish frees its place but leaves fbActionState_ as it was; in this switch only a
        // fetch or a failure changes the state.
        case FB_ACTION_SCORE_PUBLISHED: threadCompleted(); break;
        case FB_ACTION_SCORES_FETCHED:
            fbActionState_ = FB_STATE_SUCCEEDED;
            threadCompleted();
            break;
        case FB_ACTION_PUBLISH_FAILED:
        case FB_ACTION_FETCH_FAILED:
        case FB_ACTION_FAILED:
            fbActionState_ = FB_STATE_FAILED;
            threadCompleted();
            break;
        default: break;
    }
    if (callbacks_) callbacks_->cciFacebookActionCompleted(action, value);
}

void AbstractFacebookInterface::fbRequestCompleted(int dialogId, FacebookRequestType type, bool success,
                                                   const std::vector<std::string>& receiverIds) {
    if (callbacks_) callbacks_->cciFbDialogCompleted(dialogId, type, success, receiverIds);
}

void AbstractFacebookInterface::fetchImagesForLastScores() {
    // fbScoreDataAcquired() appends ids under the same lock on a Java thread; without it, ids
    // added between the send and the clear would be lost.
    const std::lock_guard lock(scoreDataLock_);
    if (!pendingPictureIds_.empty()) fetchImagesForIds(pendingPictureIds_);
    pendingPictureIds_.clear();
}

void AbstractFacebookInterface::fbPictureDataAcquired(const PictureData& picture, ScoreType) {
    const Settings* hub = settings();
    if (PictureDataHolder* pictures = hub ? hub->getPictureDataHolder() : nullptr) {
        pictures->addNewImageToModel(picture.socialId, picture.picture);
    }
}

}  // namespace aiora
