package com.quorvane.vy.types;

import java.util.Arrays;

/**
 * The colour of a mesh or patch: a style code, or -1 and the components of a colour. The kind
 * says which of the two it belongs to.
 */
public final class VYMeshColor {
    private final int style;
    private final double[] components;
    private final int kind;

    public VYMeshColor(int style, int kind) {
        this.style = style;
        this.components = new double[] {0, 0, 0, 1};
        this.kind = kind;
    }

    public VYMeshColor(double red, double green, double blue, double alpha, int kind) {
        this.style = -1;
        this.components = new double[] {red, green, blue, alpha};
        this.kind = kind;
    }

    /** -1 for a colour. */
    public int getStyle() {
        return style;
    }

    /** Red, green, blue and alpha; black for a style. */
    public double[] getComponents() {
        return components.clone();
    }

    public int getKind() {
        return kind;
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYMeshColor color && style == color.style && kind == color.kind
            && Arrays.equals(components, color.components);
    }

    @Override
    public int hashCode() {
        return 31 * style + Arrays.hashCode(components);
    }

    @Override
    public String toString() {
        return (style == -1 ? Arrays.toString(components) : "style " + style) + " of kind " + kind;
    }
}
