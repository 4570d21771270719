package com.quorvane.vy.types;

import java.util.Arrays;

/** A rectangle by its corner nearest the origin, its width and its height. Immutable. */
public final class VYRectangle {
    private final double x;
    private final double y;
    private final double width;
    private final double height;

    public VYRectangle(double x, double y, double width, double height) {
        this.x = x;
        this.y = y;
        this.width = width;
        this.height = height;
    }

    /** A new array of x, y, width and height. */
    public double[] getComponents() {
        return new double[] {x, y, width, height};
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYRectangle
            && Arrays.equals(getComponents(), ((VYRectangle) other).getComponents());
    }

    @Override
    public int hashCode() {
        return Arrays.hashCode(getComponents());
    }

    @Override
    public String toString() {
        return "VYRectangle" + Arrays.toString(getComponents());
    }
}
