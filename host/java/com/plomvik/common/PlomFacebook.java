package com.plomvik.common;

import com.plomvik.local.Services;
import com.plomvik.local.Workers.Lane;
import com.plomvik.pictures.Portrait;
import java.util.List;

/**
 * Stands in for the social network. Logging in signs in the local player, whose friends are the other players that
 * the score server knows. Where the network would open a dialog to choose friends, all of them are chosen.
 */
public final class PlomFacebook {
    private static final int LOGGED_IN = 0;
    private static final int LOGGED_OUT = 1;
    private static final int REFRESH = 5;
    private static final int FRIENDS_INVITED = 10;
    private static final int LIKED = 20;
    private static final int SCORES_FETCHED = 41;
    private static final int FETCH_FAILED = 49;

    private static final int FRIENDS_LIST = 0;
    private static final int LIFE_GIFT = 1;

    private static final String HOW_TO_HAVE_FRIENDS = "The README tells how friends can play with you.";

    private PlomFacebook() {}

    public static boolean currentlyConnected() {
        return true;
    }

    public static boolean currentlyLogged() {
        Services services = Services.get();
        // A starting game fetches no scores or messages until it is told to, and this question shows that it listens.
        if (services.account.takeRestoredLogin()) services.workers.callBackLater(() -> actionComplete(REFRESH));
        return services.account.isLoggedIn();
    }

    public static String getUserID() {
        return currentlyLogged() ? Services.get().account.id() : null;
    }

    public static String getUserName() {
        return currentlyLogged() ? Services.get().account.name : null;
    }

    public static String getAccessToken() {
        return currentlyLogged() ? Services.get().account.accessToken : null;
    }

    public static void authorize() {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> {
            services.account.setLoggedIn(true);
            services.notice("You are logged in as " + services.account.name + ".");
            services.workers.callBack(() -> {
                stateChanged(LOGGED_IN);
                actionComplete(LOGGED_IN);
                actionComplete(REFRESH);
            });
        });
    }

    public static void logout() {
        Services services = Services.get();
        services.workers.run(Lane.LOCAL, () -> {
            services.account.setLoggedIn(false);
            services.workers.callBack(() -> {
                stateChanged(LOGGED_OUT);
                forceHideScoreTable();
                actionComplete(LOGGED_OUT);
            });
            // Behind any list that is still on its way, so that none of the friends is left on show.
            services.workers.run(Lane.SCORES, () -> {
                services.account.setFriendIds(List.of());
                services.workers.callBack(() -> scoreDataAcquired("", FRIENDS_LIST));
            });
        });
    }

    public static void inviteFriends(String message) {
        Services services = Services.get();
        services.notice("This version of the game sends no invitations.\n" + HOW_TO_HAVE_FRIENDS);
        // Reading that is all a player can do here, and a task and a free reload wait for it.
        int friends = services.account.friendIds().size();
        services.workers.callBackLater(() -> actionCompleteWithUserdata(FRIENDS_INVITED, friends));
    }

    public static void likeUs() {
        Services services = Services.get();
        services.notice("Thank you! This version of the game has no page to like.");
        services.workers.callBackLater(() -> actionComplete(LIKED));
    }

    /** For a gift, data is the id of the friend who asked. */
    public static void showRequestDialog(int dialogId, int type, String message, String title, String data) {
        Services services = Services.get();
        List<String> receivers = data.isEmpty() ? services.account.friendIds() : List.of(data);
        if (receivers.isEmpty()) {
            services.notice("You have no friends here yet, so nobody was asked.\n" + HOW_TO_HAVE_FRIENDS);
        } else if (type == LIFE_GIFT) {
            services.notice("Sending your friend a life.");
        } else {
            services.notice("Asking your friends for a life.");
        }
        services.workers.callBackLater(
                () -> requestDialogCompleted(dialogId, type, !receivers.isEmpty(), String.join("~", receivers)));
    }

    /** Always answers, since the game has no time-out of its own. */
    public static void sendServerQuery(int queryType, String query) {
        Services services = Services.get();
        services.workers.run(Lane.SCORES, () -> {
            String reply = services.scoreServer.askOrEmpty(query);
            boolean succeeded = !reply.isEmpty() && !reply.startsWith("-");
            if (succeeded && queryType == FRIENDS_LIST) services.account.setFriendIds(playerIds(reply));
            services.workers.callBack(() -> {
                reportQueryResult(reply, queryType);
                actionComplete(succeeded ? SCORES_FETCHED : FETCH_FAILED);
            });
        });
    }

    public static void requestPicturesFromFabo(String ids) {
        Services services = Services.get();
        List.of(ids.split(";")).stream().distinct().forEach(id -> services.workers.run(Lane.PICTURES, () -> {
            byte[] picture = Portrait.jpeg(id);
            services.workers.callBack(() -> profilePictureAcquired(id, picture, picture.length, FRIENDS_LIST));
        }));
    }

    private static List<String> playerIds(String scoreReply) {
        return List.of(scoreReply.split(";")).stream()
                .map(record -> record.split("_"))
                .filter(parts -> parts.length >= 5)
                .map(parts -> parts[1])
                .toList();
    }

    public static native void actionComplete(int action);

    public static native void actionCompleteWithUserdata(int action, int userdata);

    public static native void stateChanged(int state);

    public static native void scoreDataAcquired(String list, int scoreType);

    public static native void profilePictureAcquired(String id, byte[] picture, int length, int scoreType);

    public static native String calculateCheckSum(String id, int score, int level);

    public static native void forceHideScoreTable();

    public static native void requestDialogCompleted(int dialogId, int requestType, boolean success, String receivers);

    public static native void reportQueryResult(String reply, int queryType);
}
