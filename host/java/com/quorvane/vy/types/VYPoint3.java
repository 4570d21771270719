package com.quorvane.vy.types;

/** A point in space. Immutable. */
public final class VYPoint3 extends VYComponents {
    private final double x;
    private final double y;
    private final double z;

    public VYPoint3(double x, double y, double z) {
        this.x = x;
        this.y = y;
        this.z = z;
    }

    /** A new array of x, y and z. */
    @Override
    public double[] getComponents() {
        return new double[] {x, y, z};
    }
}
