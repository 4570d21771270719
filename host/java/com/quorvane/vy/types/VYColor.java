package com.quorvane.vy.types;

/** A colour with opacity: red, green, blue and alpha. */
public final class VYColor {
    private final double[] components;

    public VYColor(double red, double green, double blue, double alpha) {
        components = new double[] {red, green, blue, alpha};
    }

    /** Red, green, blue and alpha. */
    public double[] getComponents() {
        return components.clone();
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYColor color
            && java.util.Arrays.equals(components, color.components);
    }

    @Override
    public int hashCode() {
        return java.util.Arrays.hashCode(components);
    }
}
