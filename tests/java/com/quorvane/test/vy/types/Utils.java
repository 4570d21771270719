package com.quorvane.test.vy.types;

/** Loads the library. */
public final class Utils {
    static {
        System.loadLibrary("vydatatypes");
    }

    private Utils() {}

    public static native void initializeVydatatypesLib();
}
