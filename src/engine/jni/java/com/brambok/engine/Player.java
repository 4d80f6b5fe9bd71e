package com.brambok.engine;

/** The engine, as Java code sees it. */
public final class Player {
    /** The running activity, which the host sets before the game starts. */
    public static Object currentActivity;

    /** The native bridge's address, or 0 while there is none. The class's monitor guards it. */
    private static long bridge;

    private Player() {}

    /** Calls an action of the named scene object in the next frame. Any thread may send. */
    public static synchronized native void sendMessage(String object, String action, String argument);
}
