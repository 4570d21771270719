package com.quorvane.test.host;

import com.quorvane.kwb.types.NVArrayRef;
import com.quorvane.test.vy.types.Check;
import com.quorvane.util.CategoricalVariable;

public final class HostClassesTest {
    public static void main(String[] arguments) {
        arrayRefIsAnImmutableValue();
        arrayRefRefusesWhatIsNoArray();
        labelIsTheKeywordOfTheCurrentCode();
    }

    private static void arrayRefIsAnImmutableValue() {
        double[] values = {1, Double.NaN};
        NVArrayRef row = NVArrayRef.row(values);
        values[0] = 7;
        ((double[]) row.getElements())[1] = 7;
        row.getDimensions()[0] = 7;
        Check.equal(NVArrayRef.of("double", new double[] {1, Double.NaN}, 1, 2), row);
        Check.equal(false, row.equals(NVArrayRef.of("double", row.getElements(), 2, 1)));
        Check.equal(new long[] {0, 0}, NVArrayRef.text("").getDimensions());
    }

    private static void arrayRefRefusesWhatIsNoArray() {
        Runnable[] calls = {
            ()
                -> NVArrayRef.of("cell", new Object[1], 1, 1),
            ()
                -> NVArrayRef.of("single", new double[1], 1, 1),
            ()
                -> NVArrayRef.of("double", new double[2], 2),
            ()
                -> NVArrayRef.of("double", new double[2], -1, -2),
            ()
                -> NVArrayRef.of("double", new double[0], 1L << 32, 1L << 32),
            ()
                -> NVArrayRef.complex("double", new double[1], 1, 1),
            () -> NVArrayRef.complex("char", new char[2], 1, 1),
        };
        for (Runnable call : calls) {
            Check.throwsA(IllegalArgumentException.class, call);
        }
    }

    private static void labelIsTheKeywordOfTheCurrentCode() {
        CategoricalVariable variable = CategoricalVariable.newInstance(3, new int[] {1, 3},
            new int[0], new String[] {"in", "out"}, new String[] {"Inside", "Outside"});
        Check.equal("out", variable.getLabel());
        Check.equal(1, variable.withLabel("in").getCode());
        Check.equal(null, variable.withCode(2).getLabel());
        Check.throwsA(IllegalArgumentException.class, () -> variable.withLabel("Inside"));
    }
}
