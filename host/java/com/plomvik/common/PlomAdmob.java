package com.plomvik.common;

import com.plomvik.local.Log;
import com.plomvik.local.Services;

/** There is no ad network here: every ad fails to arrive. In the sandbox they arrive, and a video pays at once. */
public final class PlomAdmob {
    private static final int BANNER = 0;
    private static final int FULL_SCREEN = 1;

    private PlomAdmob() {}

    public static void showBannerAd(int y, int placement) {
        Log.debug("Ads: banner at " + y + ", placement " + placement);
        request(BANNER);
    }

    public static void hideBannerAd() {
        Log.debug("Ads: banner hidden");
    }

    public static void preloadFullScreenAd() {
        request(FULL_SCREEN);
    }

    public static void showFullScreenAd() {
        Services services = Services.get();
        if (services.sandbox) services.notice("Sandbox: a full-screen ad would show now.");
    }

    public static void showFullScreenAdAppLovin() {
        showFullScreenAd();
    }

    public static boolean isVungleAdAvailable() {
        return Services.get().sandbox;
    }

    public static void playVungleAd() {
        Services services = Services.get();
        if (services.sandbox) {
            services.workers.callBackLater(PlomAdmob::vungleAdWatchedSuccessfully);
        } else {
            services.notice("This version of the game has no video to watch.");
        }
    }

    private static void request(int adType) {
        Services services = Services.get();
        if (services.sandbox) {
            services.workers.callBackLater(() -> adReceivedSuccessfully(adType));
        } else {
            services.workers.callBackLater(() -> adFailedToReceive(adType, "no ad network"));
        }
    }

    public static native void adReceivedSuccessfully(int adType);

    public static native void adFailedToReceive(int adType, String error);

    public static native void vungleAdWatchedSuccessfully();
}
