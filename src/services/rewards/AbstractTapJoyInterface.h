#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/BaseClassAndroid.h"

namespace aiora {

class CommonCallbackInterface;

// The wall's three offers, the smallest first.
constexpr const char* kRewardWallProduct1 = "Getjar_money_1";
constexpr const char* kRewardWallProduct2 = "Getjar_money_2";
constexpr const char* kRewardWallProduct3 = "Getjar_money_3";

// A reward that was earned and is not paid yet.
struct TapJoyCallback {
    std::string productId;
    int amount = 0;
    int kind = 0;  // 0: a product of the wall was completed, the only kind there is.
};

// The reward wall, where the player earns coins by completing offers.
// Rewards arrive on a Java thread and wait here, since only the main thread may pay them.
class AbstractTapJoyInterface : public BaseClassAndroid {
public:
    explicit AbstractTapJoyInterface(CommonCallbackInterface* callbacks);

    virtual void showOfferWall() = 0;
    virtual void showOfferWall(const std::string& /*productId*/) {}
    virtual void requestTapJoyPointsFromTheServer() {}
    virtual void spendAmountOfPointsFromTheServer(int /*points*/) {}

    void update(float dt);

    // Runs on a Java thread.
    void purchaseCompleted(const std::string& productId, int amount);

private:
    std::optional<TapJoyCallback> takeNewestReward();

    CommonCallbackInterface* callbacks_;
    std::vector<TapJoyCallback> rewardQueue_;
    std::mutex rewardQueueLock_;
    std::atomic<bool> rewardsArmed_ = false;
};

}  // namespace aiora
