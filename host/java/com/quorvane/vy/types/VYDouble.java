package com.quorvane.vy.types;

/** One number of a numeric property. */
public final class VYDouble {
    private final double value;

    public VYDouble(double value) {
        this.value = value;
    }

    public double getValue() {
        return value;
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYDouble && Double.compare(((VYDouble) other).value, value) == 0;
    }

    @Override
    public int hashCode() {
        return Double.hashCode(value);
    }

    @Override
    public String toString() {
        return Double.toString(value);
    }
}
