package com.quorvane.test.vy.types;

import com.quorvane.vy.types.VYRectangle;
import java.awt.Rectangle;

public final class PositionsTest {
    private PositionsTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        position();
        rectangle2();
    }

    private static void position() {
        NativeTester tester = new PositionNativeTester();
        Check.equal("Position", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYRectangle", tester.getJavaTypeName());
        Check.equal(new VYRectangle(0, 0, 0, 0), tester.get());

        tester.set(new VYRectangle(0.5, 0.25, 100, 1e6));
        Check.raises("NORVIX:vy:PositionDataType:InvalidPositionException",
            () -> tester.set(new VYRectangle(0, 0, -1, 1)));
        Check.raises("NORVIX:vy:PositionDataType:InvalidPositionException",
            () -> tester.set(new VYRectangle(0, Double.NaN, 1, 1)));
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance",
            () -> tester.set(new Rectangle(1, 2, 3, 4)));
        Check.equal(new VYRectangle(0.5, 0.25, 100, 1e6), tester.get());
    }

    private static void rectangle2() {
        NativeTester tester = new Rectangle2NativeTester();
        Check.equal("Rectangle2", tester.getNativeTypeName());
        Check.equal("java.awt.Rectangle", tester.getJavaTypeName());
        Check.equal(new Rectangle(0, 0, 0, 0), tester.get());

        tester.set(new Rectangle(1, 2, 3, 4));
        Check.equal(new Rectangle(1, 2, 3, 4), tester.get());
        Check.raises("NORVIX:InsetDataType:RectangleCrossedPointsException",
            () -> tester.set(new Rectangle(1, 2, -3, 4)));
        Check.raises("NORVIX:datatypes:Rectangle2DataType:ArrayClass",
            () -> tester.set(new Rectangle(Integer.MAX_VALUE, 0, 10, 1)));
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance",
            () -> tester.set(new VYRectangle(1, 2, 3, 4)));
    }
}
