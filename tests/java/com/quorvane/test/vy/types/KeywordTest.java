package com.quorvane.test.vy.types;

import com.quorvane.util.CategoricalVariable;

public final class KeywordTest {
    private KeywordTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        Utils.initializeVydatatypesLib();

        roundTrip(new LineStyleNativeTester(), "LineStyle", "none", "-.");
        roundTrip(new MarkerStyleNativeTester(), "MarkerStyle", "none", "|");
        roundTrip(new RenderEngineTypeNativeTester(), "RenderEngineType", "painters", "zbuffer");
        roundTrip(new TickDirNativeTester(), "TickDir", "in", "both");
        rowsTravelInTheirOrder();
        refusalsLeaveTheValue();
    }

    private static CategoricalVariable get(NativeTester tester) {
        return (CategoricalVariable) tester.get();
    }

    private static void roundTrip(NativeTester tester, String name, String start, String next) {
        Check.equal(name, tester.getNativeTypeName());
        Check.equal("com.quorvane.util.CategoricalVariable", tester.getJavaTypeName());
        Check.equal(start, get(tester).getLabel());
        tester.set(get(tester).withLabel(next));
        Check.equal(next, get(tester).getLabel());
    }

    private static void rowsTravelInTheirOrder() {
        CategoricalVariable engine = get(new RenderEngineTypeNativeTester());
        Check.equal(new int[] {1, 3, 2}, engine.getCodes());
        Check.equal(new int[] {2}, engine.getHiddenCodes());
        Check.equal(new String[] {"painters", "opengl", "zbuffer"}, engine.getNames());
        // Without a display name in the catalog, a keyword is its own display name.
        Check.equal(engine.getNames(), engine.getDisplayNames());

        CategoricalVariable direction = get(new TickDirNativeTester());
        Check.equal(new int[] {0, 1, 2, 3}, direction.getCodes());
        Check.equal(new int[] {}, direction.getHiddenCodes());
    }

    private static void refusalsLeaveTheValue() {
        NativeTester tester = new LineStyleNativeTester();
        CategoricalVariable before = get(tester);
        Object marker = get(new MarkerStyleNativeTester());

        Check.raises("NORVIX:JavaConversion:NullEnumerated", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("--"));
        Check.raises(
            "NORVIX:JavaConversion:JNIFailedCallingMethod", () -> tester.set(before.withCode(99)));
        Check.raises("NORVIX:datatypes:InvalidEnumValue", () -> tester.set(marker));
        Check.equal(before.getCode(), get(tester).getCode());
    }
}
