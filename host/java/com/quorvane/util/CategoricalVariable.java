package com.quorvane.util;

import java.util.Arrays;

/** One value of a fixed set, together with the set. Immutable. */
public final class CategoricalVariable {
    private final int code;
    private final int[] codes;
    private final int[] hiddenCodes;
    private final String[] names;
    private final String[] displayNames;

    private CategoricalVariable(
        int code, int[] codes, int[] hiddenCodes, String[] names, String[] displayNames) {
        if (names.length != codes.length || displayNames.length != codes.length) {
            throw new IllegalArgumentException("Every code needs one name and one display name");
        }
        this.code = code;
        this.codes = codes.clone();
        this.hiddenCodes = hiddenCodes.clone();
        this.names = names.clone();
        this.displayNames = displayNames.clone();
    }

    /** The codes, names and display names run in parallel; several names may share a code. */
    public static CategoricalVariable newInstance(
        int code, int[] codes, int[] hiddenCodes, String[] names, String[] displayNames) {
        return new CategoricalVariable(code, codes, hiddenCodes, names, displayNames);
    }

    /** The same set with another current code. */
    public CategoricalVariable withCode(int newCode) {
        return new CategoricalVariable(newCode, codes, hiddenCodes, names, displayNames);
    }

    /** The same set with the value of this name current. The name must be in the set. */
    public CategoricalVariable withLabel(String name) {
        int index = Arrays.asList(names).indexOf(name);
        if (index < 0) {
            throw new IllegalArgumentException(name + " is not one of " + Arrays.toString(names));
        }
        return withCode(codes[index]);
    }

    /** The first name, not display name, of the current code; null when the set lacks the code. */
    public String getLabel() {
        for (int i = 0; i < codes.length; i++) {
            if (codes[i] == code) {
                return names[i];
            }
        }
        return null;
    }

    public int getCode() {
        return code;
    }

    public int[] getCodes() {
        return codes.clone();
    }

    public int[] getHiddenCodes() {
        return hiddenCodes.clone();
    }

    public String[] getNames() {
        return names.clone();
    }

    public String[] getDisplayNames() {
        return displayNames.clone();
    }
}
