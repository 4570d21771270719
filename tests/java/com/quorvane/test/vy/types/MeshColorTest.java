package com.quorvane.test.vy.types;

import com.quorvane.vy.types.VYMeshColor;
import com.quorvane.vy.types.VYStyledColor;

public final class MeshColorTest {
    private MeshColorTest() {}

    private static final String MESH = "com.quorvane.vy.types.VYMeshColor";

    public static void main(String[] arguments) {
        Utils.initializeVydatatypesLib();

        markerColorsKeepTheirAlpha();
        meshAndPatchColoursCarryTheirKind();
        refusalsLeaveTheValue();
    }

    private static void markerColorsKeepTheirAlpha() {
        NativeTester tester = new MarkerColorNativeTester();
        String[] offered = {"none", "flat", "auto"};
        Check.equal("MarkerColor", tester.getNativeTypeName());
        Check.equal("com.quorvane.vy.types.VYStyledColor", tester.getJavaTypeName());
        Check.equal(VYStyledColor.newInstance(0, 0, 0, 1, offered), tester.get());

        tester.set(VYStyledColor.newInstance(0.1, 0.2, 0.3, 0.5, new String[0]));
        Check.equal(VYStyledColor.newInstance(0.1, 0.2, 0.3, 0.5, offered), tester.get());
        tester.set(VYStyledColor.newInstance("flat", new String[0]));
        Check.equal(VYStyledColor.newInstance("flat", offered), tester.get());
        tester.set(VYStyledColor.newInstance("color", new String[0]));
        Check.equal(VYStyledColor.newInstance(0, 0, 0, 1, offered), tester.get());
        Check.raises("NORVIX:JavaConversion:InvalidStyle",
            () -> tester.set(VYStyledColor.newInstance("interp", new String[0])));
    }

    private static void meshAndPatchColoursCarryTheirKind() {
        NativeTester mesh = new MeshColorNativeTester();
        NativeTester patch = new PatchColorNativeTester();
        Check.equal("MeshColor", mesh.getNativeTypeName());
        Check.equal("PatchColor", patch.getNativeTypeName());
        Check.equal(MESH, patch.getJavaTypeName());
        Check.equal(new VYMeshColor(0, 0, 0, 1, 0), mesh.get());
        Check.equal(new VYMeshColor(0, 0, 0, 1, 3), patch.get());

        mesh.set(new VYMeshColor(3, 3));
        Check.equal(new VYMeshColor(3, 0), mesh.get());
        patch.set(new VYMeshColor(0, 0));
        Check.equal(new VYMeshColor(0, 3), patch.get());
        patch.set(new VYMeshColor(1, 0, 0, 0.5, 0));
        Check.equal(new VYMeshColor(1, 0, 0, 0.5, 3), patch.get());
    }

    private static void refusalsLeaveTheValue() {
        NativeTester patch = new PatchColorNativeTester();
        patch.set(new VYMeshColor(1, 0, 0, 1, 3));
        Object before = patch.get();

        Check.raises("NORVIX:JavaConversion:InvalidStyle", () -> patch.set(new VYMeshColor(3, 3)));
        Check.raises("NORVIX:JavaConversion:InvalidStyle", () -> patch.set(new VYMeshColor(-2, 3)));
        Check.raises("NORVIX:JavaConversion:InputMustNotBeNull", () -> patch.set(null));
        Check.raises("NORVIX:JavaConversion:InputParameterInstanceFile", () -> patch.set("red"));
        Check.raises(
            "NORVIX:vy:ColorBase:BadColorValue", () -> patch.set(new VYMeshColor(1.5, 0, 0, 1, 3)));
        Check.equal(before, patch.get());
    }
}
