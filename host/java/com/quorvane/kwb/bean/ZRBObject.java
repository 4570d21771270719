package com.quorvane.kwb.bean;

/**
 * A graphics object, or an array of them, as Java sees it. The objects stay with the host for as
 * long as this lives; Java sees only the class name.
 */
public final class ZRBObject {
    // The host reads these fields and calls the constructor.
    private final String className;
    private final long token;

    private ZRBObject(String className, long token) {
        this.className = className;
        this.token = token;
    }

    public String getClassName() {
        return className;
    }

    @Override
    public String toString() {
        return "ZRBObject(" + className + ")";
    }
}
