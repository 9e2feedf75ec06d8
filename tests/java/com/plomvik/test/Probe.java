package com.plomvik.test;

import static com.plomvik.common.PlomAdmob.adFailedToReceive;
import static com.plomvik.common.PlomAdmob.adReceivedSuccessfully;
import static com.plomvik.common.PlomAdmob.vungleAdWatchedSuccessfully;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.plomvik.app.GameRenderer;
import com.plomvik.common.PlomAds2;
import com.plomvik.common.PlomFacebook;
import com.plomvik.common.PlomGetJar;
import com.plomvik.common.PlomMsg;
import com.plomvik.local.Services;
import com.plomvik.local.Workers;
import com.plomvik.local.Workers.Lane;
import com.plomvik.pictures.Portrait;
import java.io.IOException;
import java.lang.ref.WeakReference;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.RejectedExecutionException;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.CompletableFuture;
import java.util.stream.Collectors;
import java.util.zip.CRC32;

/** The Java end of the tests: it does what the real Java layer never would. */
public final class Probe {
    private static List<WeakReference<String>> watched;
    private static ExecutorService messagesLane;

    private Probe() {}

    /** On a Java thread. Answers what the two callbacks with a result said. */
    public static String callEveryCallback() {
        return CompletableFuture.supplyAsync(Probe::callbacks, work -> new Thread(work).start()).join();
    }

    private static String callbacks() {
        byte[] picture = Portrait.jpeg("1");
        byte[] padded = Arrays.copyOf(picture, picture.length + 9);

        PlomFacebook.actionComplete(49);
        PlomFacebook.actionCompleteWithUserdata(40, 1234);
        PlomFacebook.stateChanged(1);
        PlomFacebook.forceHideScoreTable();
        PlomFacebook.scoreDataAcquired("Owl 🦉_11_9_2_3_;", 0);
        PlomFacebook.reportQueryResult("Zoë_12_8_1_2", 1);
        PlomFacebook.requestDialogCompleted(5, 1, true, "11~12");
        PlomFacebook.profilePictureAcquired("11", padded, picture.length, 0);
        PlomGetJar.purchaseComplete("Getjar_money_2", 1);
        adReceivedSuccessfully(3);
        adFailedToReceive(3, "no fill");
        vungleAdWatchedSuccessfully();
        PlomAds2.adDataAcquired(7, "https://a.example", padded, picture.length);
        PlomAds2.showAdWithId(99);
        PlomAds2.clearCurrentlyVisibleAdList();
        PlomAds2.showAdWithId(7);
        PlomMsg.replyReceived("1;1~m1~11~Half \ud83e~12~0");

        for (int length : new int[] {-1, 0, picture.length + 1, Integer.MAX_VALUE}) {
            PlomFacebook.profilePictureAcquired("bad", picture, length, 0);
            PlomAds2.adDataAcquired(8, "https://a.example", picture, length);
        }
        PlomFacebook.scoreDataAcquired(null, 0);
        PlomFacebook.reportQueryResult(null, 0);
        PlomFacebook.requestDialogCompleted(6, 0, true, null);
        PlomFacebook.profilePictureAcquired(null, null, 1, 0);
        PlomAds2.adDataAcquired(8, null, null, 1);
        PlomMsg.replyReceived(null);
        adFailedToReceive(3, null);

        return PlomAds2.isAdWithIdAlreadyDownloaded(7) + " " + PlomFacebook.calculateCheckSum(null, 1, 1);
    }

    public static void createSurface(int width, int height) {
        GameRenderer.nativeInit(width, height);
    }

    public static String codePoints(String text) {
        return text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    public static String watchArgumentAndResult(String argument) {
        String result = argument.toUpperCase(Locale.ROOT);
        watched = List.of(new WeakReference<>(argument), new WeakReference<>(result));
        return result;
    }

    public static boolean watchedTextsAreFreed() {
        System.gc();
        return watched.stream().allMatch(text -> text.get() == null);
    }

    public static String fail() {
        throw new IllegalStateException("as asked");
    }

    /** As a service's answer comes: from a worker, once the work is done. */
    public static void answerLater(String reply) throws InterruptedException {
        Services.get().workers.callBackLater(() -> PlomMsg.replyReceived(reply));
        Services.get().workers.waitUntilIdle();
    }

    public static boolean failQuoting(String query) {
        throw new UnsupportedOperationException("no answer to https://scores.invalid/" + query + " in time");
    }

    /**
     * Until told otherwise, the messages' lane refuses its work, so that the game's message queries throw as they are
     * handed over. The job that it refuses no longer counts as pending.
     */
    public static void refuseMessageQueries(boolean refuse) throws ReflectiveOperationException {
        Workers workers = Services.get().workers;
        Field field = Workers.class.getDeclaredField("lanes");
        field.setAccessible(true);
        @SuppressWarnings("unchecked")
        Map<Lane, ExecutorService> lanes = (Map<Lane, ExecutorService>) field.get(workers);
        Method jobDone = Workers.class.getDeclaredMethod("jobDone");
        jobDone.setAccessible(true);
        synchronized (workers) {
            if (!refuse) {
                lanes.remove(Lane.MESSAGES);
                if (messagesLane != null) lanes.put(Lane.MESSAGES, messagesLane);
                messagesLane = null;
                return;
            }
            ThreadPoolExecutor closed = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>(),
                    (work, executor) -> {
                        try {
                            jobDone.invoke(workers);
                        } catch (ReflectiveOperationException problem) {
                            throw new IllegalStateException(problem);
                        }
                        throw new RejectedExecutionException("the lane is closed");
                    });
            closed.shutdown();
            messagesLane = lanes.put(Lane.MESSAGES, closed);
        }
    }

    public static void skipFirstRefresh() {
        Services.get().account.takeRestoredLogin();
    }

    public static String askScoreServer(String query) {
        return Services.get().scoreServer.askOrEmpty(query);
    }

    public static String askMessageServer(String query) {
        return Services.get().messageServer.askOrEmpty(query);
    }

    /** As a store's file would be, whoever wrote it. */
    public static void writeSealed(String path, String text) throws IOException {
        CRC32 checksum = new CRC32();
        checksum.update(text.getBytes(UTF_8));
        Files.writeString(Path.of(path), text + "#crc32=" + Long.toHexString(checksum.getValue()) + "\n");
    }
}
