package com.quorvane.vy.types;

import java.util.Objects;

/** The name of a font, as it is written. */
public final class VYFontName {
    private final String fontName;

    private VYFontName(String fontName) {
        this.fontName = fontName;
    }

    public static VYFontName newInstance(String fontName) {
        return new VYFontName(Objects.requireNonNull(fontName));
    }

    public String getFontName() {
        return fontName;
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYFontName && ((VYFontName) other).fontName.equals(fontName);
    }

    @Override
    public int hashCode() {
        return fontName.hashCode();
    }
}
