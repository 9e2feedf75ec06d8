package com.plomvik.app;

/** The way in for a host whose drawing surface belongs to Java. The desktop host starts the game directly. */
public final class GameRenderer {
    private GameRenderer() {}

    /**
     * To be called on the drawing thread each time a surface of that many pixels has been created. The host's native
     * side must have created the engine, with its folders and devices; an IllegalStateException says that it has not.
     */
    public static native void nativeInit(int width, int height);
}
