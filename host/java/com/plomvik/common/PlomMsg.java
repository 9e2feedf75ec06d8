package com.plomvik.common;

import com.plomvik.local.Services;
import com.plomvik.local.Workers.Lane;

/** Carries the game's queries to the message server. Each gets a reply, an empty one when the server fails. */
public final class PlomMsg {
    private PlomMsg() {}

    public static void sendQueryToServer(String query) {
        Services services = Services.get();
        services.workers.run(Lane.MESSAGES, () -> {
            String reply = services.messageServer.askOrEmpty(query);
            services.workers.callBack(() -> replyReceived(reply));
        });
    }

    public static native void replyReceived(String reply);
}
