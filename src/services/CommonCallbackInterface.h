#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/DialogFinishedData.h"

namespace aiora {

class Settings;

// The one receiver of everything that the platform's services report, so that no bridge knows a screen.
// The social and advertising results come on Java threads: an override only records them for the next frame.
class CommonCallbackInterface {
public:
    virtual ~CommonCallbackInterface() = default;

    virtual void cciFacebookActionCompleted(FbAction action, int value);
    virtual void cciFbDialogCompleted(int dialogId, FacebookRequestType type, bool success,
                                      const std::vector<std::string>& receiverIds);

    virtual void cciForceHideScoreLayer();
    virtual bool cciShouldHideScoreLayer();
    virtual void cciResetScoreLayerFlag();

    virtual void cciTapjoyCurrentPointsOnServerReceived(const std::string& currency, int points);
    virtual void cciTapjoySpendPointsSuccessfullyCompleted();
    virtual void cciTapjoyErrorOccuredDuringRequest(TapJoyErrorType type, const std::string& message);
    virtual void cciGetjarPurchaseCompleted(const std::string& productId, int amount);

    virtual void cciAdmobAdReceivedSuccessfully(AdType type);
    virtual void cciAdmobFailedToReceiveAd(AdType type, const std::string& message);
    virtual void cciVideoAdWatchedSuccesfully();

    virtual Settings* getSettings() = 0;

    // Takes the dialog that finished last out of the queue.
    std::optional<DialogFinishedData> takeFinishedDialog();
    bool hasReceivedAd() const { return adReceived_; }

private:
    std::atomic<bool> adReceived_ = false;
    std::atomic<bool> hideScoreLayer_ = false;
    std::vector<DialogFinishedData> finishedDialogs_;
    std::mutex finishedDialogsLock_;
};

}  // namespace aiora
