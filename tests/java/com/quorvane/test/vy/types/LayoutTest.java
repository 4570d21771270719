package com.quorvane.test.vy.types;

import com.quorvane.kwb.types.NVArrayRef;
import com.quorvane.vy.types.VYPoint;

public final class LayoutTest {
    private LayoutTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        ticks();
        tickLengths();
        curvature();
        pairsOfBounds();
    }

    private static void ticks() {
        TickNativeTester tester = new TickNativeTester();
        Check.equal("Tick", tester.getNativeTypeName());
        Check.equal("double[]", tester.getJavaTypeName());
        Check.equal(new double[0], tester.get());

        tester.set(new double[] {0, 1, 2});
        Check.equal(new double[] {0, 1, 2}, tester.get());
        Check.raises(
            "NORVIX:JavaConversion:MonotonicallyIncrease", () -> tester.set(new double[] {2, 1}));
        Check.raises("NORVIX:JavaConversion:MonotonicallyIncrease",
            () -> tester.set(new double[] {1, Double.NaN}));
        Check.raises(
            "NORVIX:JavaConversion:InputParameterInstanceFile", () -> tester.set(new int[] {1, 2}));
        Check.equal(new double[] {0, 1, 2}, tester.get());

        tester.set(null);
        Check.equal(new double[0], tester.get());
        tester.set(new double[] {Double.NEGATIVE_INFINITY, 5});
        tester.set(new double[0]);
        Check.equal(new double[0], tester.get());
    }

    private static void tickLengths() {
        TickLengthNativeTester tester = new TickLengthNativeTester();
        Check.equal("TickLength", tester.getNativeTypeName());
        Check.equal("double[]", tester.getJavaTypeName());
        Check.equal(null, tester.get());

        Check.raises("NORVIX:JavaConversion:EmptyArrayInvalid", () -> tester.set(null));
        String message =
            Check.throwsA(IllegalArgumentException.class, () -> tester.set(new double[] {1, 2, 3}))
                .getMessage();
        Check.equal(true, message.startsWith("NORVIX:JavaConversion:ArraySizeMustEqual2 "));
        Check.equal(true, message.contains(" 3 "));
        Check.raises("NORVIX:JavaConversion:ArraySizeMustEqual2", () -> tester.set(new double[0]));
        Check.raises("NORVIX:JavaConversion:InvalidTickLength",
            () -> tester.set(new double[] {1, Double.NaN}));
        Check.raises(
            "NORVIX:JavaConversion:InputParameterInstanceFile", () -> tester.set(new int[] {1, 2}));
        Check.equal(null, tester.get());

        tester.set(new double[] {0.01, 0.025});
        Check.equal(new double[] {0.01, 0.025}, tester.get());
    }

    private static void curvature() {
        CurvatureNativeTester tester = new CurvatureNativeTester();
        Check.equal("Curvature", tester.getNativeTypeName());
        Check.equal("com.quorvane.kwb.types.NVArrayRef", tester.getJavaTypeName());
        Check.equal(null, tester.get());

        tester.set(NVArrayRef.row(0.25, 0.75));
        Check.equal(NVArrayRef.row(0.25, 0.75), tester.get());
        Check.raises("NORVIX:vy:shaped_arrays:CurvatureSize", () -> tester.set(NVArrayRef.row(2)));
        Check.raises(
            "NORVIX:vy:shaped_arrays:NaN", () -> tester.set(NVArrayRef.row(0.5, Double.NaN)));
        Check.equal(NVArrayRef.row(0.25, 0.75), tester.get());

        Check.equal(NVArrayRef.row(0, 1), tester.convertToJavaFromString("[0 1]"));
        Check.raises("NORVIX:vy:shaped_arrays:CurvatureRange",
            () -> tester.convertToJavaFromString("[0.5 2]"));
        Check.raises(
            "NORVIX:datatypes:ParseException", () -> tester.convertToJavaFromString("abc"));
    }

    /** The bounds travel as the points of the point type. */
    private static void pairsOfBounds() {
        LimitsWithInfsNativeTester limits = new LimitsWithInfsNativeTester();
        Check.equal("LimitsWithInfs", limits.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYPoint", limits.getJavaTypeName());
        DataBoundsNativeTester bounds = new DataBoundsNativeTester();
        Check.equal("DataBounds", bounds.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYPoint", bounds.getJavaTypeName());
        Check.raises("NORVIX:datatypes:Point2dDataType:ArrayShape", bounds::get);
        bounds.set(null);
        Check.equal(null, bounds.get());

        Check.equal(new VYPoint(0, 0), limits.get());
        limits.set(new VYPoint(4, 2));
        Check.equal(new VYPoint(2, 4), limits.get());
        limits.set(new VYPoint(Double.NEGATIVE_INFINITY, Double.POSITIVE_INFINITY));
        Check.raises(
            "NORVIX:vy:shaped_arrays:LimitsWithInfsPredicate", () -> limits.set(new VYPoint(1, 1)));
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> limits.set(null));
        Check.equal(new VYPoint(Double.NEGATIVE_INFINITY, Double.POSITIVE_INFINITY), limits.get());

        bounds.set(new VYPoint(5, 2));
        Check.equal(new VYPoint(2, 5), bounds.get());
        bounds.set(new VYPoint(3, 3));
        Check.equal(new VYPoint(3, 3), bounds.get());
        Check.raises("NORVIX:vy:shaped_arrays:DataBoundsPredicate",
            () -> bounds.set(new VYPoint(Double.NaN, 1)));
        Check.raises(
            "NORVIX:JavaConversion:InputParameterInstance", () -> bounds.set(new double[] {1, 2}));
        bounds.set(new VYPoint(Double.NEGATIVE_INFINITY, 5));
        Check.raises("NORVIX:datatypes:Point2dDataType:ArrayData", bounds::get);
    }
}
