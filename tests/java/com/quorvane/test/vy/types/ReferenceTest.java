package com.quorvane.test.vy.types;

import com.quorvane.kwb.types.NVArrayRef;
import com.quorvane.vy.types.VYCallback;

public final class ReferenceTest {
    private ReferenceTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        callback();
        handleOrEmpty();
    }

    private static void callback() {
        NativeTester tester = new CallbackNativeTester();
        Check.equal("Callback", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYCallback", tester.getJavaTypeName());

        // Always a fresh empty callback, whatever was set before.
        tester.set(new VYCallback("disp('a')", NVArrayRef.text("disp('a')")));
        VYCallback empty = (VYCallback) tester.get();
        Check.equal("", empty.getDisplayText());
        Check.equal("char", empty.getCallbackObject().getClassName());

        tester.set(null);
        tester.set(new VYCallback("", null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("disp(1)"));
        Check.raises("NORVIX:datatypes:callback:CreateCallback",
            () -> tester.set(new VYCallback("", NVArrayRef.row(1, 2))));
    }

    private static void handleOrEmpty() {
        NativeTester tester = new HandleOrEmptyNativeTester();
        Check.equal("HandleOrEmpty", tester.getNativeTypeName());
        Check.equal("com.quorvane.kwb.bean.ZRBObject", tester.getJavaTypeName());

        Check.equal(null, tester.get());
        tester.set(null);
        Check.equal(null, tester.get());
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("gca"));
        Check.raises(
            "NORVIX:JavaConversion:InputParameterInstance", () -> tester.set(NVArrayRef.row(1)));
    }
}
