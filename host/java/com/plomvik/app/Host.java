package com.plomvik.app;

import com.plomvik.common.PlomCommon;
import com.plomvik.local.Log;
import com.plomvik.local.Services;
import java.nio.file.Path;

/** What the desktop host calls to bring the Java layer up and down, and to hear what it has to tell the player. */
final class Host {
    private Host() {}

    /** Answers "started", or what went wrong. */
    static String start(String program, String library, String version, String dataFolder, String defaultSalt,
            String scoreDigits, boolean sandbox, boolean verbose, boolean openLinks) {
        try {
            Log.setProgram(program);
            Log.setVerbose(verbose);
            Services services = Services.start(Path.of(dataFolder), defaultSalt, scoreDigits, sandbox, openLinks);
            PlomCommon.setProperty("version", version);
            PlomCommon.setProperty("salt", services.salt);
            // The process has the library already; this runs its JNI_OnLoad and lets the callbacks resolve.
            System.load(library);
            return "started";
        } catch (RuntimeException | Error problem) {
            return problem.toString();
        }
    }

    static void stop() throws InterruptedException {
        Services.get().workers.stop();
    }

    static void waitUntilIdle() throws InterruptedException {
        Services.get().workers.waitUntilIdle();
    }

    /** The oldest notice, or null. */
    static String takeNotice() {
        return Services.get().takeNotice();
    }
}
