package com.quorvane.vy.types;

/** A transparency: a number from 0 to 1 with the style -1, or a style code alone. Immutable. */
public final class VYAlpha {
    private final int style;
    private final double alpha;

    /** A keyword; the second argument is not used. */
    public VYAlpha(int style, int unused) {
        this.style = style;
        this.alpha = 0;
    }

    /** A number; the second argument is not used. */
    public VYAlpha(double alpha, int unused) {
        this.style = -1;
        this.alpha = alpha;
    }

    public int getStyle() {
        return style;
    }

    public double getAlpha() {
        return alpha;
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYAlpha && ((VYAlpha) other).style == style
            && Double.compare(((VYAlpha) other).alpha, alpha) == 0;
    }

    @Override
    public int hashCode() {
        return 31 * style + Double.hashCode(alpha);
    }

    @Override
    public String toString() {
        return style == -1 ? Double.toString(alpha) : "style " + style;
    }
}
