/*
 * Tells what a rewarded item gives and how to present it, from one constant table. The public
 * functions all look their item up through rewardOf, which falls back on a neutral row with 0
 * coins and the coins picture.
 */
#include "screens/menu/BillingEnum.h"

#include <algorithm>
#include <array>

#include "services/rewards/AbstractTapJoyInterface.h"
#include "ui/Localization.h"

namespace aiora {

namespace {

// titleKey is a key for Localization and not the text itself, so the table holds for every
// language.
struct Reward {
    BillingEnum item;
    const char* productId;
    int coins;
    const char* titleKey;
    const char* picture;
};

constexpr const char* kCoinsPicture = "coins/getmorecoins_0.png";

// Rows are found by item, so their order is free, but of two rows for one item only the first
// would count.
constexpr std::array kRewards{
    Reward{BILLING_REWARD_WALL_1, kRewardWallProduct1, 1000, "getmorecoinslabel12", kCoinsPicture},
    Reward{BILLING_REWARD_WALL_2, kRewardWallProduct2, 7000, "getmorecoinslabel12", kCoinsPicture},
    Reward{BILLING_REWARD_WALL_3, kRewardWallProduct3, 20000, "getmorecoinslabel12", kCoinsPicture},
    Reward{BILLING_VIDEO_COINS_MENU, "Vungle_dummymoney", 200, "getmorecoinslabel13", kCoinsPicture},
    Reward{BILLING_VIDEO_COINS_GAMEOVER, "Vungle_dummymoneygameover", 200, "getmorecoinslabel14", kCoinsPicture},
    Reward{BILLING_VIDEO_LIFE, "Vungle_dummylife", 0, "getmorecoinslabel15", "shopmenu/heart2.png"},
};

const Reward& rewardOf(BillingEnum item) {
    // Static, because the function returns a reference to it that must outlive the call.
    static constexpr Reward kNothing{{}, "", 0, "", kCoinsPicture};
    const auto found = std::ranges::find(kRewards, item, &Reward::item);
    return found != kRewards.end() ? *found : kNothing;
}

}  // namespace

std::string getBillingProductId(BillingEnum item) {
    return rewardOf(item).productId;
}

// 0 does not mean an unknown item: BILLING_VIDEO_LIFE has a row and gives no coins.
int getBillingAmount(BillingEnum item) {
    return rewardOf(item).coins;
}

std::string getBillingTitle(BillingEnum item) {
    return Localization::getStr(rewardOf(item).titleKey);
}

std::string getBillingTexture(BillingEnum item) {
    return rewardOf(item).picture;
}

std::string getBillingAmountStrWithCoins(BillingEnum item) {
    return Localization::intToString(getBillingAmount(item)) + " " + Localization::getStr("coins");
}

}  // namespace aiora
