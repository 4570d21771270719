package com.quorvane.test.vy.types;

import com.quorvane.kwb.types.NVArrayRef;

public final class ShapedTest {
    private ShapedTest() {}

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();
        ImageXYDataNativeTester tester = new ImageXYDataNativeTester();
        Check.equal("ImageXYData", tester.getNativeTypeName());
        Check.equal("com.quorvane.kwb.types.NVArrayRef", tester.getJavaTypeName());
        Check.equal(null, tester.get());

        NVArrayRef bytes = NVArrayRef.of("uint8", new byte[] {1, 2}, 2, 1);
        tester.set(bytes);
        Check.raises("NORVIX:vy:shaped_arrays:NaN", () -> tester.set(NVArrayRef.row(Double.NaN)));
        Check.raises("NORVIX:JavaConversion:InputParameterInstance", () -> tester.set("[1 2]"));

        Check.equal(NVArrayRef.row(3, 4), tester.convertToJavaFromString("[3 4]"));
        Check.equal(null, tester.convertToJavaFromString(null));
        String message = Check
                             .throwsA(IllegalArgumentException.class,
                                 () -> tester.convertToJavaFromString("[1 2;3 4]"))
                             .getMessage();
        Check.equal(true,
            message.matches("NORVIX:vy:shaped_arrays:ImageXYDataSize .+ in file .+ line \\d+"));
        Check.equal(bytes, tester.get());

        tester.set(null);
        Check.equal(null, tester.get());
    }
}
