#pragma once

#include <string>

#include "platform/BaseClassAndroid.h"

namespace aiora {

enum CustomDimensionsStrings : int { DIMENSION_CURRENT_LEVEL = 3, DIMENSION_MAX_LEVEL = 4 };

enum CustomMetricInts : int {
    METRIC_APP_STARTS = 1,
    METRIC_RESERVED = 2,
    METRIC_MULTIPLIER_LEVEL = 3,
    METRIC_BEST_SCORE = 4,
    METRIC_PLAYED_GAMES = 5,
    METRIC_COINS_COLLECTED = 6,
    METRIC_COINS_OWNED = 7,
    METRIC_LIVES = 9,
};

// Where screen views, events and the player's standing are reported.
// The base drops them, so that the game runs the same without analytics.
class GoogleAnalyticsInterface : public BaseClassAndroid {
public:
    virtual void dispatchStoredEventsImmediately() {}
    virtual void setCustomDimension(CustomDimensionsStrings /*index*/, const std::string& /*value*/) {}
    virtual void setCustomMetric(CustomMetricInts /*index*/, int /*value*/) {}
    virtual void sendView(const std::string& /*name*/) {}
    virtual void sendTiming(int /*time*/, const std::string& /*category*/, const std::string& /*name*/,
                            const std::string& /*label*/) {}
    virtual void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                           int value) = 0;
};

}  // namespace aiora
