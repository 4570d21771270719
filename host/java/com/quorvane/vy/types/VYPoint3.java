package com.quorvane.vy.types;

import java.util.Arrays;

/** A point in space. Immutable. */
public final class VYPoint3 {
    private final double x;
    private final double y;
    private final double z;

    public VYPoint3(double x, double y, double z) {
        this.x = x;
        this.y = y;
        this.z = z;
    }

    /** A new array of x, y and z. */
    public double[] getComponents() {
        return new double[] {x, y, z};
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYPoint3
            && Arrays.equals(getComponents(), ((VYPoint3) other).getComponents());
    }

    @Override
    public int hashCode() {
        return Arrays.hashCode(getComponents());
    }

    @Override
    public String toString() {
        return "VYPoint3" + Arrays.toString(getComponents());
    }
}
