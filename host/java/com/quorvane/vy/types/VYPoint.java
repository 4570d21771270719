package com.quorvane.vy.types;

import java.util.Arrays;

/** A point in the plane. Immutable. */
public final class VYPoint {
    private final double x;
    private final double y;

    public VYPoint(double x, double y) {
        this.x = x;
        this.y = y;
    }

    /** A new array of x and y. */
    public double[] getComponents() {
        return new double[] {x, y};
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYPoint
            && Arrays.equals(getComponents(), ((VYPoint) other).getComponents());
    }

    @Override
    public int hashCode() {
        return Arrays.hashCode(getComponents());
    }

    @Override
    public String toString() {
        return "VYPoint" + Arrays.toString(getComponents());
    }
}
