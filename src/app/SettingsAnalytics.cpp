/*
 * Turns the game's numbers into labels, dimensions and metrics for the analytics service. The
 * static shortcuts look up the hub and its bridge on each call and drop the report when either is
 * null. Lengths and scores become text through one search over ascending bounds. The functions
 * that set dimensions and metrics use the bridge directly, so they need a hub whose services and
 * stored values are in place.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/Settings.h"
#include "model/LevelItem.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"

namespace aiora {
namespace {

// The lower bounds of buckets: the service can group a few labels, but not raw numbers.
using Bounds = std::array<int, 11>;

// In seconds: ten half-minute steps, then everything from five minutes up.
constexpr Bounds kGameLengthBounds{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300};

// By Level, from 1.
constexpr std::array kScoreBounds{
    Bounds{0, 500, 1000, 2000, 3000, 5000, 7000, 9000, 11000, 20000, 100000},
    Bounds{0, 2000, 10000, 30000, 50000, 70000, 100000, 130000, 160000, 300000, 1000000},
    Bounds{0, 50000, 100000, 200000, 300000, 400000, 500000, 600000, 700000, 1500000, 4000000},
    Bounds{0, 100000, 200000, 300000, 500000, 700000, 900000, 1100000, 1300000, 2000000, 10000000},
    Bounds{0, 200000, 400000, 600000, 900000, 1200000, 1500000, 1800000, 2100000, 4000000, 20000000},
};

// Finds the first bound above the value; its position is the bucket's number and the bound before
// it is the label's figure. 95 seconds stops at 120, position 4, and gives "4.__>90"; exactly 90
// gives the same. From 300 up no bound is above, which gives "11.__>300__(LAST)". The search skips
// the first bound, so a negative value still lands in bucket 1 and above - 1 stays inside the
// array.
std::string bucketLabel(double value, const Bounds& bounds) {
    const auto above = std::upper_bound(bounds.begin() + 1, bounds.end(), value);
    return fmt::format("{}.__>{}{}", above - bounds.begin(), *(above - 1), above == bounds.end() ? "__(LAST)" : "");
}

// Also null while the hub is under construction and has not made its bridge yet.
GoogleAnalyticsInterface* findAnalytics() {
    const Settings* settings = Settings::getSettingsSingleton();
    return settings ? settings->getAnalyticsInterface() : nullptr;
}

}  // namespace

void Settings::aSendEvent(const std::string& category, const std::string& action, const std::string& label, int value) {
    if (auto* analytics = findAnalytics()) analytics->sendEvent(category, action, label, value);
}

void Settings::aSendView(const std::string& view) {
    if (auto* analytics = findAnalytics()) analytics->sendView(view);
}

void Settings::aSendTiming(int time, const std::string& category, const std::string& name, const std::string& label) {
    if (auto* analytics = findAnalytics()) analytics->sendTiming(time, category, name, label);
}

void Settings::aDispatchStoredEventsImmediately() {
    if (auto* analytics = findAnalytics()) analytics->dispatchStoredEventsImmediately();
}

void Settings::reportCurrentLevel() {
    analytics_->setCustomDimension(DIMENSION_CURRENT_LEVEL,
                                   getSettingsPlayer()->getLevelItem(getCurrentLevel())->getName());
}

// The constructor calls this after load(), when the current level is known. The values are a
// snapshot: later changes to the counters or coins are not sent by themselves.
void Settings::initCustomDimensionsAndMetrics() {
    SettingsPlayer* player = getSettingsPlayer();
    reportCurrentLevel();
    analytics_->setCustomDimension(DIMENSION_MAX_LEVEL, player->getCurrentMaxLevelString());
    analytics_->setCustomMetric(METRIC_APP_STARTS, getAppStartedAmount());
    analytics_->setCustomMetric(METRIC_RESERVED, 0);
    analytics_->setCustomMetric(METRIC_MULTIPLIER_LEVEL, getLengthMultiplierLevel());
    analytics_->setCustomMetric(METRIC_BEST_SCORE, player->getCurrentHighscore());
    analytics_->setCustomMetric(METRIC_PLAYED_GAMES, getPlayedGamesAmount());
    analytics_->setCustomMetric(METRIC_COINS_COLLECTED, player->getTotalAmountOfCoinsCollected());
    analytics_->setCustomMetric(METRIC_COINS_OWNED, player->getCoinsNew());
    analytics_->setCustomMetric(METRIC_LIVES, player->getLivesHandler()->getLivesRemaining());
}

std::string Settings::getCurrentGameLengthForAnalytics(float seconds) {
    return bucketLabel(seconds, kGameLengthBounds);
}

// The same score falls into different buckets by level: 2500 is "4.__>2000" in the first level and
// "2.__>2000" in the second. The table has five rows, so isPlayableLevel() may accept no level
// beyond the fifth.
std::string Settings::getScoreLabelForAnalytics(Level level, int score) {
    // The kids level scores like the first.
    return bucketLabel(score, kScoreBounds[isPlayableLevel(level) ? level - LEVEL_1 : 0]);
}

// Takes the best score of the highest level reached, not of the level now selected. A best of 2500
// in level 2 reads "level_2_2.__>2000".
std::string Settings::getCurrentHighScoreLabelForAnalytics_IncludingLevel() const {
    const LevelItem* level = getSettingsPlayer()->getCurrentMaxLevel();
    return fmt::format("level_{}_{}", static_cast<int>(level->getLevelId()),
                       getScoreLabelForAnalytics(level->getLevelId(), level->getHighscore()));
}

}  // namespace aiora
