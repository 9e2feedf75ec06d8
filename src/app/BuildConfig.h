#pragma once

#include <array>
#include <string_view>

// The values that tie this build to its saves, its servers and its store accounts.
// Changing a separator or a salt makes every existing save fail its check.
namespace aiora::config {

// One letter after each of the five groups of the save checksum's text.
inline constexpr std::array kSaveChecksumSeparators{'k', 'r', 'n', 'w', 't'};

inline constexpr std::string_view kTaskStatesSalt = "h3lm0kr4t7e2ys";

// Whoever verifies the score token must use the same two factors.
inline constexpr int kScoreTokenScoreFactor = 7;
inline constexpr int kScoreTokenCoinsFactor = 3;

// Around and between the message types in the checksum of the stored messages.
inline constexpr std::string_view kMessageStorePrefix = "kerykeion";
inline constexpr std::string_view kMessageStoreSeparator = "xi";
inline constexpr std::string_view kMessageStoreSuffix = "eos42";

// Shared with the score and message servers. The Java layer's setting "server.salt" replaces the salt.
inline constexpr std::string_view kDefaultServerSalt = "p7d2kq9xw4mzt8c1vj6hr3ny5bfs0gla";
inline constexpr std::string_view kScoreQueryDigits = "7351";
inline constexpr int kScoreChecksumFactor = 3;

inline constexpr std::string_view kStoreLink = "https://store.example/apps/aiora";

// Incremental games-service achievements: every finished round adds a step to each.
inline constexpr std::array<std::string_view, 5> kPlayedGamesAchievements{
    "aiora_rounds_10", "aiora_rounds_50", "aiora_rounds_100", "aiora_rounds_500", "aiora_rounds_1000",
};

// By Level, from LEVEL_2.
inline constexpr std::array<std::string_view, 5> kLevelAchievements{
    "aiora_level_2", "aiora_level_3", "aiora_level_4", "aiora_level_5", "aiora_level_kids",
};

struct MultiplierAchievement {
    int multiplier;
    std::string_view id;
};

inline constexpr std::array<MultiplierAchievement, 11> kMultiplierAchievements{{
    {3, "aiora_multiplier_3"},
    {5, "aiora_multiplier_5"},
    {10, "aiora_multiplier_10"},
    {15, "aiora_multiplier_15"},
    {20, "aiora_multiplier_20"},
    {25, "aiora_multiplier_25"},
    {30, "aiora_multiplier_30"},
    {35, "aiora_multiplier_35"},
    {40, "aiora_multiplier_40"},
    {45, "aiora_multiplier_45"},
    {50, "aiora_multiplier_50"},
}};

}  // namespace aiora::config
