package com.plomvik.common;

import com.plomvik.local.Services;
import com.plomvik.pictures.Poster;
import java.util.List;

/** The maker's own promotions: none, or a few samples in the sandbox. */
public final class PlomAds2 {
    private PlomAds2() {}

    public static void refreshAndDownloadNewAds() {
        Services services = Services.get();
        services.workers.callBackLater(() -> offer(services.sandbox ? List.of(Poster.values()) : List.of()));
    }

    public static void openUrl(String url) {
        Services.get().openLink(url);
    }

    private static void offer(List<Poster> posters) {
        for (Poster poster : posters) {
            if (isAdWithIdAlreadyDownloaded(poster.id)) continue;
            byte[] picture = poster.jpeg();
            adDataAcquired(poster.id, poster.url(), picture, picture.length);
        }
        clearCurrentlyVisibleAdList();
        for (Poster poster : posters) showAdWithId(poster.id);
    }

    public static native void clearCurrentlyVisibleAdList();

    public static native void showAdWithId(int id);

    public static native boolean isAdWithIdAlreadyDownloaded(int id);

    public static native void adDataAcquired(int id, String url, byte[] picture, int length);
}
