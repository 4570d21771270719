package com.quorvane.test.vy.types;

import com.quorvane.util.CategoricalVariable;
import com.quorvane.vy.types.VYLineStyles;

public final class StyleListTest {
    private StyleListTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        stackedPlotType();
        lineStyles();
    }

    private static void stackedPlotType() {
        NativeTester tester = new StackedPlotTypeNativeTester();
        Check.equal("StackedPlotType", tester.getNativeTypeName());
        CategoricalVariable start = (CategoricalVariable) tester.get();
        Check.equal("plot", start.getLabel());
        Check.equal(new int[] {0, 1, 2, 100}, start.getCodes());
        Check.equal(new int[] {100}, start.getHiddenCodes());
        Check.equal(new String[] {"plot", "stairs", "scatter", ""}, start.getDisplayNames());

        tester.set(start.withLabel("scatter"));
        Check.raises("NORVIX:datatypes:StackedPlotType:InvalidString",
            () -> tester.set(start.withCode(100)));
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
        Check.equal(2, ((CategoricalVariable) tester.get()).getCode());
    }

    private static void lineStyles() {
        NativeTester tester = new NLineStylesNativeTester();
        Check.equal("com.quorvane.vy.types.VYLineStyles", tester.getJavaTypeName());

        tester.set(
            VYLineStyles.newInstance(new String[] {"-", "-.", ""}, new String[] {".", "", "o"}));
        Check.raises("NORVIX:vydatatypes:InvalidMarkerLineStyle",
            () -> tester.set(VYLineStyles.newInstance(new String[] {""}, new String[] {""})));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("-"));
        Check.equal(
            new String[] {".-", "-.", "o"}, ((VYLineStyles) tester.get()).getConcatenatedStyles());

        tester.set(VYLineStyles.newInstance(new String[0], new String[0]));
        Check.equal(new String[] {"-"}, ((VYLineStyles) tester.get()).getConcatenatedStyles());
    }
}
