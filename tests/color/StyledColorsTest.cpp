/*
 * Checks the colours that can also be a keyword such as auto, none, flat or interp, from reading
 * text and arrays to comparing and listing them. A value is either a keyword or a colour, and its
 * style says which; many checks here turn on that split. The types share parsing, so an error's
 * identifier may name a related type while its key names the one asked, and tests look at both.
 * The last test adds a colour name to the process-wide table and therefore runs in a process of
 * its own.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "vydatatypes/color/ColorNameTable.h"
#include "vydatatypes/color/StyledColors.h"

#include "color/OwnProcess.h"
#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

// The flat and interp types raise this identifier too when the count is wrong, so it also appears
// in their tables below.
constexpr auto autoNoneCount = "NORVIX:datatypes:RGBAutoNoneColor:ValueMustBe3ElementVector";
constexpr auto rgbaParse = "NORVIX:datatypes:RGBAColor:ParseError";
constexpr auto rgbaAmbiguous = "NORVIX:datatypes:RGBAColor:AmbiguousName";

// Keywords match without regard to case or spaces, even inside the word, and may be shortened: " a
// uto " and "a" both give auto. A keyword of another type, like "interp" here, is a parse error.
TEST(StyledColors, ReadKeywordsBeforeColours) {
    expectTexts("RGBAutoNoneColor", {{"auto", "auto"},
                                     {"AUTO", "auto"},
                                     {" a uto ", "auto"},
                                     {"a", "auto"},
                                     {"No", "none"},
                                     {"c", "[ 0 1 1 ]"},
                                     {"color", rgbaParse},
                                     {"interp", rgbaParse},
                                     {"", rgbaAmbiguous}});
    expectTexts("RGBAColor",
                {{"none", "none"}, {"n", "none"}, {"auto", rgbaParse}, {"", rgbaAmbiguous}});
    expectTexts("RGBFlatNoneColor", {{"flat", "flat"}, {"f", "flat"}, {"red", "[ 1 0 0 ]"}});
    expectTexts("RGBInterpColor", {{"i", "interp"}, {"none", rgbaParse}});
    expectTexts("RGBInterpNoneColor", {{"i", "interp"}, {"n", "none"}});
    expectTextsAsArrays("RGBAutoNoneColor", {{"auto", "char 1x4 'auto'"}});
}

TEST(StyledColors, ParseErrorsKeepTheirOwnKeys) {
    // The identifier comes from RGBAColor, and only the key tells that an RGBAutoNoneColor was
    // being read.
    const Error color = errorOf([] { Type("RGBAutoNoneColor").fromText("color"); });
    EXPECT_EQ(color.id, rgbaParse);
    EXPECT_EQ(color.key, "NORVIX:datatypes:RGBAutoNoneColor:ParseError");
    EXPECT_FALSE(color.hooked);

    // An empty character array is a parse error, not the ambiguous name that empty text gives, and
    // its identifier is that of RGBAutoNoneColor.
    const Error empty = errorOf([] { Type("RGBFlatNoneColor").fromArray(chars("")); });
    EXPECT_EQ(empty.id, "NORVIX:datatypes:RGBAutoNoneColor:ParseError");
    EXPECT_EQ(empty.key, "NORVIX:datatypes:RGBFlatNoneColor:ParseError");
    EXPECT_FALSE(empty.hooked);

    EXPECT_EQ(errorOf([] { RGBFlatNoneColor("flat"); }).key,
              "NORVIX:datatypes:RGBFlatNoneColor:ParseError");
    for (const char* name : {"RGBAColor", "RGBAutoNoneColor", "RGBInterpColor"}) {
        // Only the ending is compared, as the check is about the kind of error and not about which
        // type it names.
        EXPECT_TRUE(
            errorOf([&] { Type(name).fromArray(strings({""})); }).id.ends_with(":ParseError"))
            << name;
    }
}

TEST(StyledColors, HostArraysGiveColoursOrText) {
    // RGBAColor alone among these types takes four numbers. The alpha is missing from the array it
    // gives back, so it is read from the object further down.
    expectArrays("RGBAColor", {{row({1, 0, 0, 0.5}), "double 1x3 [1 0 0]"},
                               {row({1, 0}), ":ValueMustBe3or4ElementVector"},
                               {row({1, 0, 0, 1, 1}), ":ValueMustBe3or4ElementVector"},
                               {chars("none"), "char 1x4 'none'"},
                               {nullptr, ":ExpectedNumeric1"}});
    expectArrays("RGBAutoNoneColor", {{row({1, 0, 0, 1}), autoNoneCount},
                                      {row({}), autoNoneCount},
                                      {charMatrix({"red", "red"}), autoNoneCount},
                                      {strings({"auto"}), "char 1x4 'auto'"}});
    expectArrays("RGBFlatNoneColor", {{row({1, 0, 0, 1}), autoNoneCount}});
    // The interp types join a character matrix into one word and take the first of several
    // strings. RGBAutoNoneColor refuses such a matrix by its count.
    expectArrays("RGBInterpColor", {{charMatrix({"r", "e", "d"}), "double 1x3 [1 0 0]"},
                                    {strings({"interp", "red"}), "char 1x6 'interp'"},
                                    {strings({missing}), "NORVIX:string:MissingNotSupported"},
                                    {logical({true, true}), autoNoneCount}});
    // The characters join to "no", which is then read as a shortened "none".
    expectArrays("RGBInterpNoneColor", {{charMatrix({"n", "o"}), "char 1x4 'none'"},
                                        {strings({missing}), "NORVIX:string:MissingNotSupported"}});

    const Type rgba("RGBAColor");
    const auto alpha = [&](const Array& array) {
        return rgba.fromArray(array).as<const RGBAColor>()->getAlpha();
    };
    // The byte 128 becomes 128/255, about 0.502, and must match that quotient exactly.
    EXPECT_EQ(alpha(row<std::uint8_t>({255, 0, 0, 128})), 128.0 / 255);
    EXPECT_EQ(alpha(logical({true, false, true, false})), 0);
    // Three components leave the colour opaque.
    EXPECT_EQ(alpha(row({1, 0, 0})), 1);
    // A null RGBAColor turns into black, while the other type gives an empty array; in text it is
    // still "null".
    EXPECT_EQ(rgba.toArray(nullptr), "double 1x3 [0 0 0]");
    EXPECT_EQ(Type("RGBInterpNoneColor").toArray(nullptr), "double 0x0 []");
    EXPECT_EQ(rgba.toText(nullptr), "null");
}

TEST(StyledColors, KeywordValuesIgnoreTheirComponents) {
    const Type type("RGBAutoNoneColor");
    // Carries red components under the style none, so that the comparison shows whether leftover
    // components matter.
    RGBAutoNoneColor redNone(1, 0, 0);
    redNone.setStyle(RGBAutoNoneColorStyle::kNone);
    const RGBAutoNoneColor none(RGBAutoNoneColorStyle::kNone);
    EXPECT_TRUE(type->isEqual(&redNone, &none));
    EXPECT_EQ(type->compare(&redNone, &none), ovos::OvoOrderRelation::Equal);
    // A null value equals no keyword, not even "none".
    EXPECT_FALSE(type->isEqual(&none, ovos::OvoValue(nullptr)));
    const RGBAutoNoneColor automatic(RGBAutoNoneColorStyle::kAuto);
    EXPECT_FALSE(type->isEqual(&none, &automatic));
    // Both are red but the alphas are 1 and 0.5, and between colours the alpha counts.
    EXPECT_FALSE(RGBAutoNoneColor(1, 0, 0) == RGBAutoNoneColor("1 0 0 0.5"));

    EXPECT_FALSE(none.isVisible());
    // Only the none style or a zero alpha hides a colour here; auto and interp count as visible.
    EXPECT_TRUE(automatic.isVisible());
    EXPECT_TRUE(RGBAutoNoneColor("1 0 0 0.5").isVisible());
    EXPECT_FALSE(RGBAutoNoneColor("1 0 0 0").isVisible());
    EXPECT_TRUE(RGBInterpColor(RGBInterpColorStyle::kInterp).isVisible());
}

TEST(StyledColors, ReportTheirNamesAndSizes) {
    for (const char* name :
         {"RGBColor", "RGBAColor", "RGBAutoNoneColor", "RGBFlatNoneColor", "RGBInterpColor",
          "RGBInterpNoneColor", "MarkerColor", "MeshColor", "PatchColor"}) {
        const Type type(name);
        EXPECT_STREQ(type->getName(), name);
        EXPECT_STREQ(type->getDeclarationName(), name);
        EXPECT_STREQ(type->getCategoryName(), "Fundamental") << name;
        EXPECT_EQ(type->getStorageType(), ovos::OvoStorageType::Pointer) << name;
        EXPECT_EQ(type->getSizeInBits(), 384u) << name;
        // The byte size has to agree with the size in bits above: 48 times 8 is 384.
        EXPECT_EQ(type->getValueSizeInBytes(type->getDefaultValue()), 48u) << name;
        EXPECT_TRUE(type->isPossibleValuesFinite()) << name;
        EXPECT_STREQ(type->getPossibleValuesDescription(), "") << name;
    }
    // The static name carries the package in front, unlike the short name that `getName` returns.
    EXPECT_STREQ(RGBAutoNoneColorDataType::getDataTypeName(),
                 "norvix.graphics.datatype.RGBAutoNoneColor");
    EXPECT_EQ(RGBInterpNoneColorDataType::getClassName(), "RGBInterpNoneColorDataType");
}

TEST(StyledColors, OfferTheirVisibleKeywords) {
    // RGBAColor reads "none" but does not list it, so an empty list does not mean that a type has
    // no keywords.
    EXPECT_TRUE(Type("RGBAColor").possibleValues().empty());
    EXPECT_EQ(Type("RGBAutoNoneColor").possibleValues(),
              (std::vector<std::string>{"auto", "none"}));
    EXPECT_EQ(Type("RGBFlatNoneColor").possibleValues(),
              (std::vector<std::string>{"flat", "none"}));
    EXPECT_EQ(Type("RGBInterpColor").possibleValues(), (std::vector<std::string>{"interp"}));
    EXPECT_EQ(Type("RGBInterpNoneColor").possibleValues(),
              (std::vector<std::string>{"interp", "none"}));
}

TEST(StyledColors, AKeywordThatBeginsAColourNameIsAmbiguous) {
    inOwnProcess([] {
        // With this name in the table, "no" is no longer clearly "none". The earlier tests that
        // expect such short forms to work would fail if it stayed.
        ColorNameTable::getInstance().addNamedColor("nonesuch", 0.5, 0.5, 0.5, false);
        // "non" begins both "none" and "nonesuch", so neither can be chosen.
        EXPECT_EQ(Type("RGBAutoNoneColor").textToText("non"),
                  "NORVIX:datatypes:RGBAutoNoneColor:AmbiguousName");
        // Even the complete keyword is ambiguous as long as a colour name begins with it.
        EXPECT_EQ(Type("RGBAColor").textToText("none"), rgbaAmbiguous);
        EXPECT_EQ(Type("RGBInterpNoneColor").textToText("no"),
                  "NORVIX:datatypes:RGBAutoNoneColor:AmbiguousName");
        // Not a keyword of this type, so it is the added colour.
        EXPECT_EQ(Type("RGBInterpColor").textToText("nones"), "[ 0.5 0.5 0.5 ]");
    });
}

}  // namespace
}  // namespace vytest
