package com.plomvik.common;

import com.plomvik.local.Log;

/** Analytics go to the debug log and nowhere else. */
public final class PlomAnalytics {
    private PlomAnalytics() {}

    public static void dispatchMessages() {
        Log.debug("Analytics: dispatch");
    }

    public static void setCustomDimension(int index, String value) {
        Log.debug("Analytics: dimension " + index + " = " + value);
    }

    public static void setCustomMetric(int index, int value) {
        Log.debug("Analytics: metric " + index + " = " + value);
    }

    public static void sendGoogleAnalyticsViewNew(String name) {
        Log.debug("Analytics: view " + name);
    }

    public static void sendGoogleAnalyticsEventNew(String category, String action, String label, int value) {
        Log.debug("Analytics: event " + category + "/" + action + "/" + label + " = " + value);
    }
}
