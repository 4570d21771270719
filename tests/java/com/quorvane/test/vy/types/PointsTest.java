package com.quorvane.test.vy.types;

import com.quorvane.vy.types.VYPoint;
import com.quorvane.vy.types.VYPoint3;
import java.awt.Point;

public final class PointsTest {
    private PointsTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        point2();
        point2d();
        point3();
    }

    private static void point2() {
        NativeTester tester = new Point2NativeTester();
        Check.equal("Point2", tester.getNativeTypeName());
        Check.equal("java.awt.Point", tester.getJavaTypeName());
        Check.equal(new Point(0, 0), tester.get());

        tester.set(new Point(5, 6));
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("5 6"));
        Check.raises("NORVIX:datatypes:Point2DataType:ArrayClass", () -> tester.set(new Point() {
            @Override
            public double getY() {
                return 1e10;
            }
        }));
        Check.equal(new Point(5, 6), tester.get());
    }

    private static void point2d() {
        NativeTester tester = new Point2dNativeTester();
        Check.equal("Point2d", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYPoint", tester.getJavaTypeName());
        Check.equal(new VYPoint(0, 0), tester.get());

        tester.set(new VYPoint(1.5, Double.NaN));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set(new Point()));
        Check.equal(new VYPoint(1.5, Double.NaN), tester.get());
    }

    private static void point3() {
        NativeTester tester = new Point3NativeTester();
        Check.equal("Point3", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYPoint3", tester.getJavaTypeName());
        Check.equal(new VYPoint3(0, 0, 0), tester.get());

        tester.set(new VYPoint3(0, -1, 2));
        Check.equal(new VYPoint3(0, -1, 2), tester.get());
        Check.raises(
            "NORVIX:JavaConversion:InputParameterInstance", () -> tester.set(new VYPoint(1, 2)));
        tester.set(null);
        Check.equal(null, tester.get());
    }
}
