package com.quorvane.test.vy.types;

public final class RGBAColorNativeTester implements NativeTester {
    public native Object get();
    public native void set(Object value);
    public native String getJavaTypeName();
    public native String getNativeTypeName();
}
