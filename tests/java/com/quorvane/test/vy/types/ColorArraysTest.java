package com.quorvane.test.vy.types;

import com.quorvane.nvwidgets.inspector.types.ColorArray;
import com.quorvane.vy.types.VYAlpha;
import com.quorvane.vy.types.VYStyledColor;
import java.awt.Color;

public final class ColorArraysTest {
    private ColorArraysTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        colorOrders();
        meshAlphas();
        colorMatrices();
    }

    private static void colorMatrices() {
        Object[][] testers = {
            {new RGBMatrixColorNativeTester(), "RGBMatrixColor", new String[] {}},
            {new RGBMatrixFlatNoneColorNativeTester(), "RGBMatrixFlatNoneColor",
                new String[] {"flat", "none"}},
            {new RGBMatrixNoneColorNativeTester(), "RGBMatrixNoneColor", new String[] {"none"}},
        };
        for (Object[] row : testers) {
            NativeTester tester = (NativeTester) row[0];
            String[] keywords = (String[]) row[2];
            Check.equal(row[1], tester.getNativeTypeName());
            Check.equal("com.quorvane.vy.types.VYStyledColor", tester.getJavaTypeName());
            Check.equal(VYStyledColor.newInstance(0, 0, 0, 1, keywords), tester.get());

            tester.set(VYStyledColor.newInstance(0.2, 0.4, 0.6, 0.5, keywords));
            Check.equal(VYStyledColor.newInstance(0.2, 0.4, 0.6, 1, keywords), tester.get());
            Check.raises("NORVIX:vy:ColorBase:BadColorValue",
                () -> tester.set(VYStyledColor.newInstance(1.5, 0, 0, 1, keywords)));
            Check.raises("NORVIX:JavaConversion:InvalidStyle",
                () -> tester.set(VYStyledColor.newInstance("bogus", keywords)));
            Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
            Check.equal(VYStyledColor.newInstance(0.2, 0.4, 0.6, 1, keywords), tester.get());
        }
        NativeTester flatNone = (NativeTester) testers[1][0];
        flatNone.set(VYStyledColor.newInstance("NONE", new String[] {}));
        Check.equal(
            VYStyledColor.newInstance("none", new String[] {"flat", "none"}), flatNone.get());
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
