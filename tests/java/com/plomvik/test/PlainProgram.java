package com.plomvik.test;

import com.plomvik.app.GameRenderer;
import com.plomvik.common.PlomAds2;
import com.plomvik.common.PlomFacebook;

/** Loads the library with no game and no host: the checksum still answers, and every other callback is dropped. */
public final class PlainProgram {
    private PlainProgram() {}

    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        expect("-3", PlomFacebook.calculateCheckSum(null, 100, 1));
        expect("-2", PlomFacebook.calculateCheckSum("-2", 100, 1));
        expect(true, PlomFacebook.calculateCheckSum("123", Integer.MAX_VALUE, 1).matches("[0-9a-f]{32}"));
        expect("false -3", Probe.callEveryCallback());
        expect(false, PlomAds2.isAdWithIdAlreadyDownloaded(7));
        try {
            GameRenderer.nativeInit(800, 480);
            throw new AssertionError("the game claims to have started without an engine");
        } catch (IllegalStateException refused) {
            expect("the host has not created the engine", refused.getMessage());
        }
    }

    private static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) throw new AssertionError("expected " + expected + ", got " + actual);
    }
}
