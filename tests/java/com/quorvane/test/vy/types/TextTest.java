package com.quorvane.test.vy.types;

import com.quorvane.vy.types.VYFontName;
import com.quorvane.vy.types.VYPoint3;
import java.lang.reflect.Constructor;

public final class TextTest {
    private TextTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        utf16String();
        fontName();
        strings();
        numericOrString();
        uiNumericOrString();
        textPosition();
    }

    /** Outside the basic plane, and with a NUL inside. */
    private static final String WIDE = "Grüße \uD83D\uDE00 a\u0000b";

    private static void utf16String() {
        NativeTester tester = new UTF16StringNativeTester();
        Check.equal("UTF16String", tester.getNativeTypeName());
        Check.equal("java.lang.String", tester.getJavaTypeName());
        Check.equal("", tester.get());
        tester.set(WIDE);
        Check.equal(WIDE, tester.get());
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set(7));
        Check.equal(WIDE, tester.get());
        tester.set(null);
        Check.equal("", tester.get());
    }

    private static void fontName() {
        NativeTester tester = new FontNameNativeTester();
        Check.equal("FontName", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYFontName", tester.getJavaTypeName());
        Check.equal("FixedWidth", ((VYFontName) tester.get()).getFontName());
        tester.set(VYFontName.newInstance(" Noto Sans \uD83D\uDE00 "));
        Check.equal(" Noto Sans \uD83D\uDE00 ", ((VYFontName) tester.get()).getFontName());
        tester.set(VYFontName.newInstance("Arial\u0000Bold"));
        Check.equal("Arial", ((VYFontName) tester.get()).getFontName());
        Check.raises("NORVIX:JavaConversion:InvalidFontName", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InvalidFontName", () -> tester.set(nameless()));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("Arial"));
        tester.set(VYFontName.newInstance(""));
        Check.equal("", ((VYFontName) tester.get()).getFontName());
    }

    /** A font-name object whose name is null, which its factory does not make. */
    private static VYFontName nameless() {
        try {
            Constructor<VYFontName> constructor =
                VYFontName.class.getDeclaredConstructor(String.class);
            constructor.setAccessible(true);
            return constructor.newInstance((String) null);
        } catch (ReflectiveOperationException error) {
            throw new AssertionError(error);
        }
    }

    private static void strings() {
        NativeTester tester = new NStringsNativeTester();
        Check.equal("NStrings", tester.getNativeTypeName());
        Check.equal("java.lang.String[]", tester.getJavaTypeName());
        Check.equal(new String[0], tester.get());
        tester.set(new String[] {"one", null, "\uD83D\uDE00 é"});
        Check.equal(new String[] {"one", "", "\uD83D\uDE00 é"}, tester.get());
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("one"));
        tester.set(null);
        Check.equal(new String[0], tester.get());
    }

    private static void numericOrString() {
        NativeTester tester = new NumericOrStringNativeTester();
        Check.equal("NumericOrString", tester.getNativeTypeName());
        Check.equal("java.lang.String[]", tester.getJavaTypeName());
        Check.equal(new String[0], tester.get());
        tester.set(new String[] {"one\ntwo"});
        Check.equal(new String[] {"one", "two"}, tester.get());
        tester.set(new String[] {WIDE, "x"});
        Check.equal(new String[] {WIDE, "x"}, tester.get());
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("one"));
        tester.set(null);
        Check.equal(new String[0], tester.get());
    }

    private static void uiNumericOrString() {
        NativeTester tester = new UINumericOrStringNativeTester();
        Check.equal("UINumericOrString", tester.getNativeTypeName());
        tester.set(new String[] {"one\ntwo"});
        Check.equal(new String[] {"one\ntwo"}, tester.get());
        tester.set(new String[] {"a", WIDE});
        Check.equal(new String[] {"a", WIDE}, tester.get());
        tester.set(new String[0]);
        Check.equal(new String[0], tester.get());
    }

    private static void textPosition() {
        NativeTester tester = new TextPositionNativeTester();
        Check.equal("TextPosition", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYPoint3", tester.getJavaTypeName());
        Check.equal(null, tester.get());
        tester.set(new VYPoint3(1.5, -2, 3));
        Check.equal(new VYPoint3(1.5, -2, 3), tester.get());
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> tester.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("1 2 3"));
        Check.equal(new VYPoint3(1.5, -2, 3), tester.get());
    }
}
