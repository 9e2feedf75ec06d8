package com.plomvik.local;

/** The Java layer's lines in the game's log, on standard error. */
public final class Log {
    private static volatile boolean verbose;

    private Log() {}

    public static void setVerbose(boolean on) {
        verbose = on;
    }

    public static void debug(String line) {
        if (verbose) System.err.println(line);
    }

    public static void error(String line) {
        System.err.println(line);
    }
}
