package com.quorvane.kwb.types;

import java.lang.reflect.Array;
import java.util.Arrays;
import java.util.Map;
import java.util.Objects;

/**
 * A host array as Java sees it. Immutable.
 *
 * <p>A full numeric, logical or char array is carried by value: its elements are a Java array of
 * the primitive of the same width, in column-major order, with complex parts interleaved and
 * unsigned integers as their bit patterns. Any other array stays with the host for as long as this
 * object lives, and shows only its class and dimensions.
 */
public final class NVArrayRef {
    private static final Map<String, Class<?>> STORAGE =
        Map.ofEntries(Map.entry("double", double[].class), Map.entry("single", float[].class),
            Map.entry("int8", byte[].class), Map.entry("uint8", byte[].class),
            Map.entry("int16", short[].class), Map.entry("uint16", short[].class),
            Map.entry("int32", int[].class), Map.entry("uint32", int[].class),
            Map.entry("int64", long[].class), Map.entry("uint64", long[].class),
            Map.entry("logical", boolean[].class), Map.entry("char", char[].class));

    // The host reads these fields and calls the constructor.
    private final String className;
    private final long[] dimensions;
    private final boolean complex;
    private final Object elements;
    private final long token;

    private NVArrayRef(
        String className, long[] dimensions, boolean complex, Object elements, long token) {
        this.className = className;
        this.dimensions = dimensions;
        this.complex = complex;
        this.elements = elements;
        this.token = token;
    }

    /** A real array, such as {@code of("uint8", new byte[] {1, 2, 3, 4}, 2, 2)}. */
    public static NVArrayRef of(String className, Object elements, long... dimensions) {
        return byValue(className, elements, dimensions, false);
    }

    /** A complex numeric array, from real and imaginary parts in turn. */
    public static NVArrayRef complex(String className, Object parts, long... dimensions) {
        if (parts instanceof boolean[] || parts instanceof char[]) {
            throw new IllegalArgumentException("Only numeric arrays can be complex");
        }
        return byValue(className, parts, dimensions, true);
    }

    /** A row of doubles. */
    public static NVArrayRef row(double... values) {
        return of("double", values, 1, values.length);
    }

    /** A char row; 0-by-0 for the empty text. */
    public static NVArrayRef text(String text) {
        return of("char", text.toCharArray(), text.isEmpty() ? 0 : 1, text.length());
    }

    public String getClassName() {
        return className;
    }

    public long[] getDimensions() {
        return dimensions.clone();
    }

    public boolean isComplex() {
        return complex;
    }

    /** A copy of the elements; null for an array that stays with the host. */
    public Object getElements() {
        return elements == null ? null : copyOf(elements);
    }

    /**
     * Arrays carried by value are equal by content; one that stays with the host only to itself.
     */
    @Override
    public boolean equals(Object other) {
        return other instanceof NVArrayRef
            && Arrays.deepEquals(content(), ((NVArrayRef) other).content());
    }

    @Override
    public int hashCode() {
        return Arrays.deepHashCode(content());
    }

    @Override
    public String toString() {
        return (complex ? "complex " : "") + className
            + Arrays.deepToString(new Object[] {dimensions, elements});
    }

    private Object[] content() {
        return new Object[] {className, dimensions, complex, elements, token};
    }

    private static NVArrayRef byValue(
        String className, Object elements, long[] dimensions, boolean complex) {
        if (Objects.requireNonNull(elements).getClass() != STORAGE.get(className)) {
            throw new IllegalArgumentException(elements.getClass().getSimpleName()
                + " cannot hold the elements of class " + className);
        }
        // A double is exact for every length that an array can have, and does not wrap around.
        double length = complex ? 2 : 1;
        for (long extent : dimensions) {
            length *= extent < 0 ? Double.NaN : extent;
        }
        if (dimensions.length < 2 || length != Array.getLength(elements)) {
            throw new IllegalArgumentException("The dimensions " + Arrays.toString(dimensions)
                + " must be two or more and match the number of elements");
        }
        return new NVArrayRef(className, dimensions.clone(), complex, copyOf(elements), 0);
    }

    private static Object copyOf(Object array) {
        int length = Array.getLength(array);
        Object copy = Array.newInstance(array.getClass().getComponentType(), length);
        System.arraycopy(array, 0, copy, 0, length);
        return copy;
    }
}
