/*
 * Queues rewards as they arrive and pays them from the per-frame update through the game's
 * callbacks. The lock guards the queue alone, while an atomic flag decides whether a frame may
 * pay.
 */
#include "services/rewards/AbstractTapJoyInterface.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "services/CommonCallbackInterface.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kProductCompleted = 0;

}  // namespace

AbstractTapJoyInterface::AbstractTapJoyInterface(CommonCallbackInterface* callbacks) : callbacks_(callbacks) {}

void AbstractTapJoyInterface::purchaseCompleted(const std::string& productId, int amount) {
    log::debug("Abstract TapJoy Interface, purchase completed:  {}, {}", productId, amount);
    {
        const std::lock_guard lock(rewardQueueLock_);
        rewardQueue_.push_back({productId, amount, kProductCompleted});
    }
    // While the game runs, this holds payment back by a frame: the next update only sets the flag
    // again, and the one after it pays.
    if (!Director::get().isPaused()) rewardsArmed_ = false;
    // Rewards are paid by a per-frame hook, and those stand still behind the pause panel.
    Director::post([] { Director::get().resume(); });
}

void AbstractTapJoyInterface::update(float) {
    if (!rewardsArmed_.exchange(true)) return;
    while (const std::optional<TapJoyCallback> reward = takeNewestReward()) {
        log::debug("Rewarding player....");
        if (callbacks_) callbacks_->cciGetjarPurchaseCompleted(reward->productId, reward->amount);
    }
}

// The lock ends with this call, so the payment runs without it and another reward can be queued
// meanwhile. Rewards queued as 1, 2, 3 are paid as 3, 2, 1.
std::optional<TapJoyCallback> AbstractTapJoyInterface::takeNewestReward() {
    const std::lock_guard lock(rewardQueueLock_);
    if (rewardQueue_.empty()) return std::nullopt;
    TapJoyCallback newest = std::move(rewardQueue_.back());
    rewardQueue_.pop_back();
    return newest;
}

}  // namespace aiora
