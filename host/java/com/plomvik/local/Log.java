package com.plomvik.local;

/** The Java layer's lines in the game's log, on standard error, each led by the program's name as the game's are. */
public final class Log {
    private static volatile boolean verbose;
    private static volatile String prefix = "";

    private Log() {}

    public static void setVerbose(boolean on) {
        verbose = on;
    }

    public static void setProgram(String name) {
        prefix = name.isEmpty() ? "" : name + ": ";
    }

    public static void debug(String line) {
        if (verbose) System.err.println(prefix + line);
    }

    public static void error(String line) {
        System.err.println(prefix + line);
    }
}
