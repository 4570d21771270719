package com.quorvane.test.vy.types;

import com.quorvane.nvwidgets.inspector.types.ColorArray;
import com.quorvane.vy.types.VYAlpha;
import java.awt.Color;

public final class ColorArraysTest {
    private ColorArraysTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        colorOrders();
        meshAlphas();
    }

    private static void meshAlphas() {
        MeshAlphaNativeTester tester = new MeshAlphaNativeTester();
        Check.equal("MeshAlpha", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYAlpha", tester.getJavaTypeName());
        Check.equal(new VYAlpha(1.0, 0), tester.get());

        tester.set(new VYAlpha(2, 0));
        Check.equal(new VYAlpha(2, 0), tester.get());
        tester.set(new VYAlpha(0.75, 0));
        Check.equal(new VYAlpha(0.75, 0), tester.get());

        Check.raises("NORVIX:vy:dt_conv:Matrix_to_Real:ValueOutsideRange",
            () -> tester.set(new VYAlpha(1.5, 0)));
        String message =
            Check.throwsA(IllegalArgumentException.class, () -> tester.set(new VYAlpha(3, 0)))
                .getMessage();
        Check.equal(true,
            message.startsWith("NORVIX:JavaConversion:InvalidStyle '3' is not a keyword of the "
                + "type MeshAlpha ("));
        Check.raises("NORVIX:JavaConversion:InputParameterInstanceFile", () -> tester.set("flat"));
        Check.equal(new VYAlpha(0.75, 0), tester.get());

        tester.set(null);
        Check.equal(null, tester.get());
    }

    /** A colour that reports these components, whatever they are. */
    private static Color reporting(float... components) {
        return new Color(0f, 0f, 0f) {
            @Override
            public float[] getRGBComponents(float[] unused) {
                return components.clone();
            }
        };
    }

    private static ColorArray colors(Color... colors) {
        return ColorArray.newInstance(colors);
    }

    private static void colorOrders() {
        ColorOrderNativeTester tester = new ColorOrderNativeTester();
        Check.equal("ColorOrder", tester.getNativeTypeName());
        Check.equal("com.quorvane.nvwidgets.inspector.types.ColorArray", tester.getJavaTypeName());
        Check.equal(null, tester.get());

        // Alpha is dropped; components travel as floats both ways.
        tester.set(colors(new Color(0.1f, 0.5f, 1f, 0.5f), new Color(0f, 0f, 0f)));
        Check.equal(colors(new Color(0.1f, 0.5f, 1f), new Color(0f, 0f, 0f)), tester.get());
        float[] first = ((ColorArray) tester.get()).getColorArray()[0].getRGBComponents(null);
        Check.equal(new float[] {0.1f, 0.5f, 1f, 1f}, first);

        Check.raises(
            "NORVIX:JavaConversion:ColorOrderMustHaveOneElement", () -> tester.set(colors()));
        Check.raises("NORVIX:JavaConversion:NullColorOrder", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InvalidColorOrder",
            () -> tester.set(colors(new Color(0f, 0f, 0f), null)));
        Check.raises(
            "NORVIX:JavaConversion:InvalidColorOrder", () -> tester.set(colors(reporting(0f, 0f))));
        Check.raises("NORVIX:JavaConversion:InvalidColorOrder",
            () -> tester.set(colors(reporting(2f, 0f, 0f, 1f))));
        String message =
            Check.throwsA(IllegalArgumentException.class, () -> tester.set("[0 1 1]")).getMessage();
        Check.equal(true,
            message.startsWith("NORVIX:JavaConversion:InputParameterInstanceFile The Java object "
                + "must be an instance of com.quorvane.nvwidgets.inspector.types.ColorArray ("));
        Check.equal(colors(new Color(0.1f, 0.5f, 1f), new Color(0f, 0f, 0f)), tester.get());
    }
}
