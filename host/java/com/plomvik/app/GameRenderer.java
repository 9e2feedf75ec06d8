package com.plomvik.app;

/** The way in for a host whose drawing surface belongs to Java. The desktop host starts the game directly. */
public final class GameRenderer {
    private GameRenderer() {}

    /** To be called on the drawing thread each time a surface of that many pixels has been created. */
    public static native void nativeInit(int width, int height);
}
