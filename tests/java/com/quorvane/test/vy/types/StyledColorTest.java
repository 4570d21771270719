package com.quorvane.test.vy.types;

import com.quorvane.vy.types.VYColor;
import com.quorvane.vy.types.VYStyledColor;

public final class StyledColorTest {
    private StyledColorTest() {}

    private static final String STYLED = "com.quorvane.vy.types.VYStyledColor";

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();

        namesAndStartingValues();
        keywordsTravelWithTheOfferedKeywords();
        coloursFromJavaAreOpaque();
        refusalsLeaveTheValue();
        rgbaColorTravelsAsVYColor();
    }

    private static String[] keywords(String... names) {
        return names;
    }

    private static void namesAndStartingValues() {
        Object[][] testers = {
            {new RGBColorNativeTester(), "RGBColor", keywords()},
            {new RGBAutoNoneColorNativeTester(), "RGBAutoNoneColor", keywords("auto", "none")},
            {new RGBFlatNoneColorNativeTester(), "RGBFlatNoneColor", keywords("flat", "none")},
            {new RGBInterpColorNativeTester(), "RGBInterpColor", keywords("interp")},
            {new RGBInterpNoneColorNativeTester(), "RGBInterpNoneColor",
                keywords("interp", "none")},
        };
        for (Object[] row : testers) {
            NativeTester tester = (NativeTester) row[0];
            Check.equal(row[1], tester.getNativeTypeName());
            Check.equal(STYLED, tester.getJavaTypeName());
            Check.equal(VYStyledColor.newInstance(0, 0, 0, 1, (String[]) row[2]), tester.get());
        }
    }

    private static void keywordsTravelWithTheOfferedKeywords() {
        NativeTester tester = new RGBAutoNoneColorNativeTester();
        String[] offered = keywords("auto", "none");
        tester.set(VYStyledColor.newInstance("AUTO", offered));
        Check.equal(VYStyledColor.newInstance("auto", offered), tester.get());

        NativeTester interp = new RGBInterpNoneColorNativeTester();
        interp.set(VYStyledColor.newInstance("interp", keywords()));
        VYStyledColor back = (VYStyledColor) interp.get();
        Check.equal("interp", back.getStyleName());
        Check.equal(new double[] {0, 0, 0, 1}, back.getComponents());
    }

    private static void coloursFromJavaAreOpaque() {
        NativeTester tester = new RGBFlatNoneColorNativeTester();
        tester.set(VYStyledColor.newInstance(0.1, 0.2, 0.3, 0.5, keywords()));
        Check.equal(
            new double[] {0.1, 0.2, 0.3, 1}, ((VYStyledColor) tester.get()).getComponents());
    }

    private static void refusalsLeaveTheValue() {
        NativeTester tester = new RGBAutoNoneColorNativeTester();
        tester.set(VYStyledColor.newInstance(0.5, 0.5, 0.5, 1, keywords()));
        Object before = tester.get();

        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstanceFile", () -> tester.set("red"));
        Check.raises("NORVIX:JavaConversion:InvalidStyle",
            () -> tester.set(VYStyledColor.newInstance("interp", keywords())));
        Check.raises("NORVIX:JavaConversion:InvalidStyle",
            () -> tester.set(VYStyledColor.newInstance(null, keywords())));
        Check.raises("NORVIX:vy:ColorBase:BadColorValue",
            () -> tester.set(VYStyledColor.newInstance(1.5, 0, 0, 1, keywords())));
        Check.equal(before, tester.get());
    }

    private static void rgbaColorTravelsAsVYColor() {
        NativeTester tester = new RGBAColorNativeTester();
        Check.equal("RGBAColor", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYColor", tester.getJavaTypeName());
        Check.equal(new VYColor(0, 0, 0, 1), tester.get());
        tester.set(new VYColor(1, 0, 0, 0.5));
        Check.equal(new VYColor(1, 0, 0, 0.5), tester.get());

        Check.raises("NORVIX:JavaConversion:InputParameterInstance",
            () -> tester.set(VYStyledColor.newInstance(1, 0, 0, 1, keywords())));
        Check.raises(
            "NORVIX:vy:ColorBase:BadColorValue", () -> tester.set(new VYColor(0, 0, 0, 2)));
        Check.equal(new VYColor(1, 0, 0, 0.5), tester.get());

        // No object is "none", which goes back as no object.
        tester.set(null);
        Check.equal(null, tester.get());
    }
}
