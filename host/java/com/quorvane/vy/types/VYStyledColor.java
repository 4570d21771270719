package com.quorvane.vy.types;

import java.util.Arrays;

/** A colour, or a keyword in its place, with the keywords that the property offers. */
public final class VYStyledColor {
    private final boolean style;
    private final String styleName;
    private final double[] components;
    private final String[] styleNames;

    private VYStyledColor(
        boolean style, String styleName, double[] components, String[] styleNames) {
        this.style = style;
        this.styleName = styleName;
        this.components = components;
        this.styleNames = styleNames.clone();
    }

    public static VYStyledColor newInstance(
        double red, double green, double blue, double alpha, String[] styleNames) {
        return new VYStyledColor(false, null, new double[] {red, green, blue, alpha}, styleNames);
    }

    public static VYStyledColor newInstance(String styleName, String[] styleNames) {
        return new VYStyledColor(true, styleName, new double[] {0, 0, 0, 1}, styleNames);
    }

    public boolean isStyle() {
        return style;
    }

    /** Null for a colour. */
    public String getStyleName() {
        return styleName;
    }

    /** Red, green, blue and alpha; black for a keyword. */
    public double[] getComponents() {
        return components.clone();
    }

    public String[] getStyleNames() {
        return styleNames.clone();
    }

    /** The same keyword, or the same colour, and the same keywords offered. */
    @Override
    public boolean equals(Object other) {
        return other instanceof VYStyledColor color && style == color.style
            && java.util.Objects.equals(styleName, color.styleName)
            && (isStyle() || Arrays.equals(components, color.components))
            && Arrays.equals(styleNames, color.styleNames);
    }

    @Override
    public int hashCode() {
        return isStyle() ? java.util.Objects.hashCode(styleName) : Arrays.hashCode(components);
    }

    @Override
    public String toString() {
        return (isStyle() ? styleName : Arrays.toString(components)) + " of "
            + Arrays.toString(styleNames);
    }
}
