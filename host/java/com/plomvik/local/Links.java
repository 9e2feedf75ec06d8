package com.plomvik.local;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;
import java.util.regex.Pattern;

/** Opens links. One may come from the network, so only harmless kinds are opened, and no shell ever reads it. */
final class Links {
    private static final Pattern HARMLESS = Pattern.compile("(?i)(https?://|market://|mailto:)[^\\s\\p{Cntrl}]+");

    // An opener that is still running after this long has become the browser.
    private static final long PATIENCE_SECONDS = 2;

    private final String opener;
    private final Consumer<String> notice;

    /** Without an opener, a link is only shown. */
    Links(String opener, Consumer<String> notice) {
        this.opener = opener;
        this.notice = notice;
    }

    void open(String url) throws InterruptedException {
        if (!HARMLESS.matcher(url).matches()) {
            notice.accept("For your safety, the game does not open links of this kind.");
        } else if (opener == null) {
            notice.accept("This link leads to\n" + url);
        } else if (!launch(url)) {
            notice.accept("Your browser could not be opened. The link leads to\n" + url);
        }
    }

    private boolean launch(String url) throws InterruptedException {
        try {
            Process process = new ProcessBuilder(opener, url)
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start();
            return !process.waitFor(PATIENCE_SECONDS, TimeUnit.SECONDS) || process.exitValue() == 0;
        } catch (IOException problem) {
            Log.debug("Cannot open a link: " + problem);
            return false;
        }
    }
}
