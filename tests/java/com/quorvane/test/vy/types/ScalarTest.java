package com.quorvane.test.vy.types;

import com.quorvane.vy.types.VYDouble;
import com.quorvane.vy.types.VYMaxRenderedResolution;

public final class ScalarTest {
    private ScalarTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        rangedScalars();
        onOffBoolean();
        maxRenderedResolution();
    }

    /** A number that breaks the rule, and the error that it gets. */
    private static void refuses(NativeTester tester, double value, String identifier) {
        Object before = tester.get();
        Check.raises(identifier, () -> tester.set(new VYDouble(value)));
        Check.equal(before, tester.get());
    }

    private static void rangedScalars() {
        Object[][] starts = {
            {new PositiveNativeTester(), "Positive", 1.0},
            {new NoNaNNativeTester(), "NoNaN", 0.0},
            {new PositiveIntegerNativeTester(), "PositiveInteger", 1.0},
            {new PositiveIntegerWithZeroNativeTester(), "PositiveIntegerWithZero", 0.0},
            {new RealWithNoInfsNativeTester(), "RealWithNoInfs", 0.0},
            {new ZeroToOneNativeTester(), "ZeroToOne", 1.0},
        };
        for (Object[] start : starts) {
            NativeTester tester = (NativeTester) start[0];
            Check.equal(start[1], tester.getNativeTypeName());
            Check.equal("com.quorvane.vy.types.VYDouble", tester.getJavaTypeName());
            Check.equal(new VYDouble((Double) start[2]), tester.get());
            Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set(2.0));
        }

        NativeTester positive = new PositiveNativeTester();
        positive.set(new VYDouble(3));
        Check.equal(new VYDouble(3), positive.get());
        refuses(positive, -1, "NORVIX:datatypes:OutsideRangeFiniteGreater0");
        Check.raises("NORVIX:JavaConversion:InvalidValueFor", () -> positive.set(null));

        NativeTester noNaN = new NoNaNNativeTester();
        noNaN.set(new VYDouble(Double.NEGATIVE_INFINITY));
        Check.equal(new VYDouble(Double.NEGATIVE_INFINITY), noNaN.get());
        refuses(noNaN, Double.NaN, "NORVIX:datatypes:OutsideRangeValidNumber");
        Check.raises("NORVIX:JavaConversion:InvalidValueFor", () -> noNaN.set(null));

        refuses(
            new PositiveIntegerNativeTester(), 2.5, "NORVIX:datatypes:OutsideRangeIntegerGreater0");
        refuses(new PositiveIntegerWithZeroNativeTester(), -1,
            "NORVIX:datatypes:OutsideRangeIntegerGreater0");
        refuses(
            new RealWithNoInfsNativeTester(), Double.NaN, "NORVIX:datatypes:InvalidFiniteValue");
        refuses(new ZeroToOneNativeTester(), 1.5, "NORVIX:datatypes:OutsideRangeNaN0to1");
    }

    private static void onOffBoolean() {
        NativeTester tester = new OnOffBooleanNativeTester();
        Check.equal("on_off", tester.getNativeTypeName());
        Check.equal("java.lang.Boolean", tester.getJavaTypeName());
        Check.equal(Boolean.FALSE, tester.get());
        tester.set(Boolean.TRUE);
        Check.equal(Boolean.TRUE, tester.get());
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set(1));
        Check.equal(Boolean.TRUE, tester.get());
    }

    private static void maxRenderedResolution() {
        NativeTester tester = new MaxRenderedResolutionNativeTester();
        Check.equal("MaxRenderedResolution", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYMaxRenderedResolution", tester.getJavaTypeName());
        Check.equal(VYMaxRenderedResolution.newInstance("none"), tester.get());

        tester.set(VYMaxRenderedResolution.newInstance(640));
        Check.equal(VYMaxRenderedResolution.newInstance(640), tester.get());
        Check.raises("NORVIX:datatypes:MaxRenderedResolutionDataType:InvalidValue",
            () -> tester.set(VYMaxRenderedResolution.newInstance(0)));
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstanceFile", () -> tester.set("none"));
        Check.equal(VYMaxRenderedResolution.newInstance(640), tester.get());

        tester.set(VYMaxRenderedResolution.newInstance("none"));
        Check.equal(true, ((VYMaxRenderedResolution) tester.get()).isNone());
        // Java's own number is kept as it is, as an unsigned resolution.
        tester.set(VYMaxRenderedResolution.newInstance(-1));
        Check.equal(-1, ((VYMaxRenderedResolution) tester.get()).getResolution());
    }
}
