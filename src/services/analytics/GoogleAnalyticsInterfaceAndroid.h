#pragma once

#include "services/analytics/GoogleAnalyticsInterface.h"

namespace aiora {

// Hands analytics to the Java class PlomAnalytics.
// Timings have no counterpart there and are dropped.
class GoogleAnalyticsInterfaceAndroid final : public GoogleAnalyticsInterface {
public:
    GoogleAnalyticsInterfaceAndroid();

    void dispatchStoredEventsImmediately() override;
    void setCustomDimension(CustomDimensionsStrings index, const std::string& value) override;
    void setCustomMetric(CustomMetricInts index, int value) override;
    void sendView(const std::string& name) override;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) override;
};

}  // namespace aiora
