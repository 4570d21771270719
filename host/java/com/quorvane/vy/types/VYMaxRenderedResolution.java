package com.quorvane.vy.types;

/** The keyword "none", or a resolution in pixels. */
public final class VYMaxRenderedResolution {
    private final String keyword;
    private final int resolution;

    private VYMaxRenderedResolution(String keyword, int resolution) {
        this.keyword = keyword;
        this.resolution = resolution;
    }

    public static VYMaxRenderedResolution newInstance(int resolution) {
        return new VYMaxRenderedResolution(null, resolution);
    }

    /** Of a keyword; "numeric" stands for the resolution 1. */
    public static VYMaxRenderedResolution newInstance(String keyword) {
        if (keyword.equals("numeric")) {
            return newInstance(1);
        }
        return new VYMaxRenderedResolution(keyword, 0);
    }

    public boolean isNone() {
        return "none".equals(keyword);
    }

    /** 0 for a keyword. */
    public int getResolution() {
        return resolution;
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof VYMaxRenderedResolution
            && java.util.Objects.equals(((VYMaxRenderedResolution) other).keyword, keyword)
            && ((VYMaxRenderedResolution) other).resolution == resolution;
    }

    @Override
    public int hashCode() {
        return java.util.Objects.hash(keyword, resolution);
    }

    @Override
    public String toString() {
        return keyword != null ? keyword : Integer.toString(resolution);
    }
}
