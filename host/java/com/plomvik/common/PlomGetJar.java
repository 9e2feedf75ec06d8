package com.plomvik.common;

import com.plomvik.local.Services;

/** The reward wall is empty. In the sandbox every offer is complete as soon as it is opened. */
public final class PlomGetJar {
    private PlomGetJar() {}

    public static void showRewardWall(String productId) {
        Services services = Services.get();
        if (services.sandbox) {
            services.workers.callBackLater(() -> purchaseComplete(productId, 1));
        } else {
            services.notice("This version of the game has no offers.\nLong flights and flips earn coins!");
        }
    }

    public static native void purchaseComplete(String productId, int amount);
}
