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
        Services.get().notice("This edition has no mailbox behind it.\nPlease write to whoever gave you the game.");
    }

    public static void openLicenseUrl() {
        Services.get().notice("This edition asks you to agree to nothing.\n"
                + "What you play stays on this computer,\nunless services.properties names a server.");
    }
}
