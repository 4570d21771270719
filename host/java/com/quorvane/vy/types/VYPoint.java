package com.quorvane.vy.types;

/** A point in the plane. Immutable. */
public final class VYPoint extends VYComponents {
    private final double x;
    private final double y;

    public VYPoint(double x, double y) {
        this.x = x;
        this.y = y;
    }

    /** A new array of x and y. */
    @Override
    public double[] getComponents() {
        return new double[] {x, y};
    }
}
