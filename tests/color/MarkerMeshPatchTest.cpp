/*
 * Checks how marker, mesh and patch colours read text and host arrays, compare with one another
 * and list their keywords. Most checks are tables that pair an input with either the converted
 * value or the error identifier expected in its place. The three types agree on plain colours but
 * part ways on keywords, on arrays of strings or logicals and on the identifiers they raise, so
 * shared cases run in loops and the differences stand apart. Where an identifier alone cannot tell
 * the types apart, the error's key is checked as well.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "vydatatypes/color/MarkerMeshPatchColors.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

// Patch colours raise this same mesh identifier for a wrong count, which is why one loop below can
// use it for both types.
constexpr auto meshCount = "NORVIX:datatypes:MeshColor:ValueMustBe3ElementVector";
constexpr auto markerCount = "NORVIX:datatypes:MarkerColor:ValueMustBe3ElementVector";

TEST(MarkerMeshPatch, ReadKeywordsNumberedFromZero) {
    for (const char* name : {"MarkerColor", "MeshColor", "PatchColor"}) {
        // "f" is enough for "flat". The fourth component of "1 0 0 0.5" is accepted but does not
        // appear in the text written back.
        expectTexts(name, {{"none", "none"},
                           {"f", "flat"},
                           {"1 0 0 0.5", "[ 1 0 0 ]"},
                           {"color", "NORVIX:datatypes:RGBAColor:ParseError"}});
        expectTextsAsArrays(name, {{"none", "char 1x4 'none'"}, {"r", "double 1x3 [1 0 0]"}});
    }
    expectTexts("MarkerColor", {{"auto", "auto"}});
    expectTexts("MeshColor",
                {{"auto", "NORVIX:datatypes:RGBAColor:ParseError"}, {"tex", "texturemap"}});
    EXPECT_EQ(Type("MeshColor").fromText("none").as<const MeshColor>()->getStyle(),
              MeshColorStyle::kNone);
    // The table above sees the RGBAColor identifier for this text; the key is what names the type
    // that was asked.
    EXPECT_EQ(errorOf([] { Type("PatchColor").fromText("color"); }).key,
              "NORVIX:datatypes:PatchColor:ParseError");
    EXPECT_EQ(MarkerColor("auto").getStyle(), MarkerColorStyle::kAuto);
}

TEST(MarkerMeshPatch, CountHostArraysEachTheirWay) {
    // Bytes are scaled, so 255 becomes 1. Four elements are refused here even when they are
    // logical, and so are two strings.
    expectArrays("MarkerColor", {{row<std::uint8_t>({255, 0, 0}), "double 1x3 [1 0 0]"},
                                 {row({1, 0, 0, 1}), markerCount},
                                 {logical({true, false, false, false}), markerCount},
                                 {strings({"red", "none"}), markerCount},
                                 {strings({""}), "NORVIX:datatypes:MarkerColor:ParseError"}});
    for (const char* name : {"MeshColor", "PatchColor"}) {
        // Four numbers are refused, yet a logical array of the wrong length is not: two logicals
        // are accepted and read back as black.
        expectArrays(name, {{row({1, 0, 0, 1}), meshCount},
                            {logical({true, false, true}), "double 1x3 [1 0 1]"},
                            {logical({true, false}), "double 1x3 [0 0 0]"},
                            {hugeSparse(), meshCount},
                            {cell({}), meshCount}});
    }
    expectArrays("MeshColor", {{strings({"red", "none"}), meshCount},
                               {charMatrix({"r", "e", "d"}), meshCount},
                               {strings({""}), "NORVIX:datatypes:MeshColor:ParseError"}});
    // A patch colour takes the first of several strings and joins a column of characters into one
    // word, so "r", "e", "d" reads as red. The mesh colour refuses both by their count.
    expectArrays("PatchColor", {{strings({"none", "red"}), "char 1x4 'none'"},
                                {charMatrix({"r", "e", "d"}), "double 1x3 [1 0 0]"},
                                {strings({missing}), "NORVIX:string:MissingNotSupported"}});
    expectArrays("MarkerColor", {{strings({missing}), markerCount}});
    expectArrays("MeshColor", {{strings({missing}), meshCount}});

    // Text ends at its first zero character, so that this one is empty.
    for (const std::string& empty : {std::string(), std::string("\0red", 4)}) {
        const Error patchEmpty = errorOf([&] { Type("PatchColor").fromArray(strings({empty})); });
        // The identifier is the mesh colour's while the key is the patch colour's, so both are
        // checked.
        EXPECT_EQ(patchEmpty.id, "NORVIX:datatypes:MeshColor:ParseError");
        EXPECT_EQ(patchEmpty.key, "NORVIX:datatypes:PatchColor:ParseError");
        EXPECT_FALSE(patchEmpty.hooked);
    }
    expectArrays("MarkerColor",
                 {{strings({std::string("\0red", 4)}), "NORVIX:datatypes:MarkerColor:ParseError"}});

    // Goes to the object for the alpha, which the array form leaves out. Both types are read as a
    // `MeshColor`, and the array is one that the marker colour refuses.
    const auto alpha = [](const char* name) {
        return Type(name)
            .fromArray(logical({true, false, false, false}))
            .as<const MeshColor>()
            ->getAlpha();
    };
    EXPECT_EQ(alpha("MeshColor"), 0);
    EXPECT_EQ(alpha("PatchColor"), 0);
}

TEST(MarkerMeshPatch, ComponentsCountOnlyBetweenColours) {
    const Type type("MeshColor");
    // Given red components and then the flat style, this must equal a plain flat colour: once the
    // style is a keyword, the components no longer count.
    MeshColor redFlat(1, 0, 0, 1);
    redFlat.setStyle(MeshColorStyle::kFlat);
    const MeshColor flat(MeshColorStyle::kFlat);
    EXPECT_TRUE(type->isEqual(&redFlat, &flat));
    // Two real colours do compare by components, alpha included, even though both would be written
    // as "[ 1 0 0 ]".
    EXPECT_FALSE(type->isEqual(type.fromText("1 0 0").get(), type.fromText("1 0 0 0.5").get()));
    EXPECT_FALSE(MeshColor(MeshColorStyle::kNone).isVisible());
    EXPECT_TRUE(MeshColor(MeshColorStyle::kTexturemap).isVisible());
    EXPECT_FALSE(MarkerColor(0, 0, 0, 0).isVisible());
    // Asking twice must give the same default value, not a new one for each call.
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());

    // The vectors are compared element by element, so the order of the keywords is part of what is
    // checked.
    EXPECT_EQ(Type("MarkerColor").possibleValues(),
              (std::vector<std::string>{"none", "flat", "auto"}));
    EXPECT_EQ(Type("MeshColor").possibleValues(),
              (std::vector<std::string>{"none", "flat", "interp", "texturemap"}));
    EXPECT_EQ(Type("PatchColor").possibleValues(),
              (std::vector<std::string>{"none", "flat", "interp"}));
}

}  // namespace
}  // namespace vytest
