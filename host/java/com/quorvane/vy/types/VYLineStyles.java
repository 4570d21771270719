package com.quorvane.vy.types;

import java.util.Arrays;

/** A list of styles, each a line style and a marker, either of which may be empty. */
public final class VYLineStyles {
    private final String[] lines;
    private final String[] markers;

    private VYLineStyles(String[] lines, String[] markers) {
        this.lines = lines;
        this.markers = markers;
    }

    public static VYLineStyles newInstance(String[] lines, String[] markers) {
        if (lines.length != markers.length) {
            throw new IllegalArgumentException("Each style needs a line style and a marker");
        }
        return new VYLineStyles(lines.clone(), markers.clone());
    }

    /** One text for each style, which is read back as the same two parts. */
    public String[] getConcatenatedStyles() {
        String[] styles = new String[lines.length];
        Arrays.setAll(styles, i -> join(lines[i], markers[i]));
        return styles;
    }

    private static String join(String line, String marker) {
        // The other way round these two would be the dash-dot line.
        return line.equals("-") && marker.equals(".") ? ".-" : line + marker;
    }
}
