package com.plomvik.local;

import java.util.EnumMap;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.locks.ReadWriteLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;
import java.util.function.Consumer;

/** The threads on which the Java layer works and calls the game back, so that no frame waits for a disk or a server. */
public final class Workers {
    /** Each lane is one thread: its jobs keep their order, and a server that hangs holds up no other lane. */
    public enum Lane { LOCAL, SCORES, MESSAGES, PICTURES, LINKS }

    public interface Job {
        void run() throws Exception;
    }

    // Enough to store a last message or score, but not to sit out a server that hangs.
    private static final long STOP_PATIENCE_MS = 1000;

    private final Map<Lane, ExecutorService> lanes = new EnumMap<>(Lane.class);
    private final ReadWriteLock gate = new ReentrantReadWriteLock();
    private final Consumer<String> notice;
    private volatile boolean stopped;
    private int pending;

    Workers(Consumer<String> notice) {
        this.notice = notice;
    }

    public synchronized void run(Lane lane, Job job) {
        if (stopped) return;
        pending++;
        lanes.computeIfAbsent(lane, Workers::newLane).execute(() -> perform(job));
    }

    /** Every call into the game goes through here, so that none is under way or begins once stop has returned. */
    public void callBack(Runnable callbacks) {
        gate.readLock().lock();
        try {
            if (!stopped) callbacks.run();
        } finally {
            gate.readLock().unlock();
        }
    }

    public void callBackLater(Runnable callbacks) {
        run(Lane.LOCAL, () -> callBack(callbacks));
    }

    public synchronized void waitUntilIdle() throws InterruptedException {
        while (pending > 0) wait();
    }

    public void stop() throws InterruptedException {
        gate.writeLock().lock();
        stopped = true;
        gate.writeLock().unlock();
        finishJobs();
    }

    private synchronized void finishJobs() throws InterruptedException {
        lanes.values().forEach(ExecutorService::shutdown);
        if (pending > 0) wait(STOP_PATIENCE_MS);
    }

    private void perform(Job job) {
        try {
            job.run();
        } catch (Exception problem) {
            Log.error("A service failed: " + problem);
            notice.accept("That did not work. Please try again later.\nThe game's log tells what went wrong.");
        } finally {
            jobDone();
        }
    }

    private synchronized void jobDone() {
        if (--pending == 0) notifyAll();
    }

    private static ExecutorService newLane(Lane lane) {
        return Executors.newSingleThreadExecutor(work -> {
            Thread thread = new Thread(work, lane.name());
            thread.setDaemon(true);
            return thread;
        });
    }
}
