package com.plomvik.common;

import com.plomvik.local.Services;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** The named texts that the game and the Java layer leave for each other, and the info screen's two links. */
public final class PlomCommon {
    private static final Map<String, String> PROPERTIES = new ConcurrentHashMap<>();

    private PlomCommon() {}

    public static void setProperty(String key, String value) {
        PROPERTIES.put(key, value);
    }

    public static String getProperty(String key) {
        return PROPERTIES.get(key);
    }

    public static void openVossaMail() {
        Services.get().notice("Mail cannot be sent from this version of the game.\n"
                + "Please write to whoever gave you the game.");
    }

    public static void openLicenseUrl() {
        String server = Services.get().serverAddress;
        Services.get().notice("There is nothing to agree to in this version of the game.\n"
                + (server.isEmpty() ? "Your progress and scores stay on this computer."
                                    : "Your name and scores go to\n" + server));
    }
}
