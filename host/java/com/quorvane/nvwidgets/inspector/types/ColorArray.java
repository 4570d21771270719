package com.quorvane.nvwidgets.inspector.types;

import java.awt.Color;
import java.util.Arrays;

/** The colours of a colour order, as the property inspector shows them. Immutable. */
public final class ColorArray {
    private final Color[] colors;

    private ColorArray(Color[] colors) {
        this.colors = colors;
    }

    public static ColorArray newInstance(Color[] colors) {
        return new ColorArray(colors.clone());
    }

    public Color[] getColorArray() {
        return colors.clone();
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof ColorArray && Arrays.equals(colors, ((ColorArray) other).colors);
    }

    @Override
    public int hashCode() {
        return Arrays.hashCode(colors);
    }

    @Override
    public String toString() {
        return Arrays.toString(colors);
    }
}
