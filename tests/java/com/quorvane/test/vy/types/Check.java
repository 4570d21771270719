package com.quorvane.test.vy.types;

import java.util.Arrays;
import java.util.Objects;

/** The assertions of the Java tests. A failure is an AssertionError, which ends the test. */
public final class Check {
    private Check() {}

    /** Arrays are compared by their elements, at any depth. */
    public static void equal(Object expected, Object actual) {
        if (!Objects.deepEquals(expected, actual)) {
            throw new AssertionError("Expected " + show(expected) + " but got " + show(actual));
        }
    }

    /** The call must throw exactly this class; gives what it threw. */
    public static <T extends Throwable> T throwsA(Class<T> type, Runnable call) {
        try {
            call.run();
        } catch (Throwable thrown) {
            if (thrown.getClass() != type) {
                throw new AssertionError(
                    "Expected " + type.getName() + " but got " + thrown, thrown);
            }
            return type.cast(thrown);
        }
        throw new AssertionError("Expected " + type.getName() + " but nothing was thrown");
    }

    /** The call must throw an IllegalArgumentException that starts with this whole identifier. */
    public static void raises(String identifier, Runnable call) {
        String message = throwsA(IllegalArgumentException.class, call).getMessage();
        if (!(message + " ").startsWith(identifier + " ")) {
            throw new AssertionError("Expected " + identifier + " but got " + message);
        }
    }

    private static String show(Object value) {
        String text = Arrays.deepToString(new Object[] {value});
        return text.substring(1, text.length() - 1)
            + (value == null ? "" : " (" + value.getClass().getSimpleName() + ")");
    }
}
