package com.quorvane.test.vy.types;

/** Holds one value of a type in the library, and converts it with the type's Java converter. */
public interface NativeTester {
    Object get();

    void set(Object value);

    String getJavaTypeName();

    String getNativeTypeName();
}
