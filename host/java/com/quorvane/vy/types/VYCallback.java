package com.quorvane.vy.types;

import com.quorvane.kwb.types.NVArrayRef;

/** A callback: its host array, and the text by which it is shown. Immutable. */
public final class VYCallback {
    private final String displayText;
    private final NVArrayRef callback;

    public VYCallback(String displayText, NVArrayRef callback) {
        this.displayText = displayText == null ? "" : displayText;
        this.callback = callback;
    }

    /** The callback's host array. */
    public NVArrayRef getCallbackObject() {
        return callback;
    }

    public String getDisplayText() {
        return displayText;
    }

    @Override
    public String toString() {
        return displayText;
    }
}
