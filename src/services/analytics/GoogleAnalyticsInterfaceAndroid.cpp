/*
 * Each override hands its arguments on to a single method of the Java class that the constructor
 * binds, and keeps no state of its own.
 */
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"

namespace aiora {

GoogleAnalyticsInterfaceAndroid::GoogleAnalyticsInterfaceAndroid() {
    initAndroidClass("com/plomvik/common/PlomAnalytics");
}

void GoogleAnalyticsInterfaceAndroid::dispatchStoredEventsImmediately() {
    callJava("dispatchMessages");
}

void GoogleAnalyticsInterfaceAndroid::setCustomDimension(CustomDimensionsStrings index, const std::string& value) {
    callJava("setCustomDimension", index, value);
}

void GoogleAnalyticsInterfaceAndroid::setCustomMetric(CustomMetricInts index, int value) {
    callJava("setCustomMetric", index, value);
}

void GoogleAnalyticsInterfaceAndroid::sendView(const std::string& name) {
    // Java methods are looked up by the text given here, so the C++ compiler does not notice when
    // one of them is renamed or takes other arguments.
    callJava("sendGoogleAnalyticsViewNew", name);
}

void GoogleAnalyticsInterfaceAndroid::sendEvent(const std::string& category, const std::string& action,
                                                const std::string& label, int value) {
    callJava("sendGoogleAnalyticsEventNew", category, action, label, value);
}

}  // namespace aiora
