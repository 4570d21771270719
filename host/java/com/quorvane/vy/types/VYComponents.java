package com.quorvane.vy.types;

import java.util.Arrays;

/** A geometric value that is its numbers: equal to another of its class with the same numbers. */
abstract class VYComponents {
    /** A new array of the numbers. */
    public abstract double[] getComponents();

    @Override
    public final boolean equals(Object other) {
        return other != null && other.getClass() == getClass()
            && Arrays.equals(getComponents(), ((VYComponents) other).getComponents());
    }

    @Override
    public final int hashCode() {
        return Arrays.hashCode(getComponents());
    }

    @Override
    public final String toString() {
        return getClass().getSimpleName() + Arrays.toString(getComponents());
    }
}
