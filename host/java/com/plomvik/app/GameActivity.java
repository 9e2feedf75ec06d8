package com.plomvik.app;

import com.plomvik.local.Services;

/** The part of the app's activity that the game calls. */
public final class GameActivity {
    private GameActivity() {}

    public static void openURL(String url) {
        Services.get().openLink(url);
    }
}
