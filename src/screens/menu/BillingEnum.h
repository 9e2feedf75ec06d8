#pragma once

#include <string>

#include "engine/core/Color.h"

namespace aiora {

// The catalogue of free rewards. The numbers are part of the text keys of their titles.
enum BillingEnum : int {
    BILLING_REWARD_WALL_1 = 12,
    BILLING_VIDEO_COINS_MENU = 13,
    BILLING_VIDEO_COINS_GAMEOVER = 14,
    BILLING_VIDEO_LIFE = 15,
    BILLING_REWARD_WALL_2 = 21,
    BILLING_REWARD_WALL_3 = 22,
};

inline constexpr engine::Color kRewardTitleColor{240, 240, 50};

// The name under which the reward wall and analytics know the entry.
std::string getBillingProductId(BillingEnum item);
int getBillingAmount(BillingEnum item);
std::string getBillingTitle(BillingEnum item);
std::string getBillingTexture(BillingEnum item);
// "1000 coins", in the player's language.
std::string getBillingAmountStrWithCoins(BillingEnum item);

}  // namespace aiora
