package com.quorvane.vy.types;

/** A rectangle by its corner nearest the origin, its width and its height. Immutable. */
public final class VYRectangle extends VYComponents {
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
    @Override
    public double[] getComponents() {
        return new double[] {x, y, width, height};
    }
}
