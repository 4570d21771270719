/*
 * Checks two types that hold either a number from 0 to 1 or a keyword such as flat. A table common
 * to both runs in a loop, with the differing range errors supplied by the array both; the keywords
 * that set the types apart are tested after it. The second test works on the value classes and
 * shows when the number counts in a comparison and when it is checked.
 */
#include <gtest/gtest.h>

#include "vydatatypes/colorarray/Transparency.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::MarkerAlpha;
using graphics::datatype::MarkerAlphaStyle;
using graphics::datatype::MeshAlpha;
using graphics::datatype::MeshAlphaStyle;

// The three identifiers separate input of the wrong class or an empty char array, text that is
// neither number nor keyword, and numeric input that is not exactly one element.
constexpr auto expectedNumeric = "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedNumeric";
constexpr auto expectedNumeric1 = "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedNumeric1";
constexpr auto expectedScalar = "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedScalar";

// Pairs a type with its own out-of-range identifier, so that one table can serve both types.
struct Transparency {
    const char* name;
    const char* rangeError;
};

constexpr Transparency both[] = {
    {"MarkerAlpha", "NORVIX:datatypes:OutsideRangeNaN0to1"},
    {"MeshAlpha", "NORVIX:vy:dt_conv:Matrix_to_Real:ValueOutsideRange"},
};

TEST(Transparency, OneNumberOrOneTextUnscaled) {
    for (const auto& [name, rangeError] : both) {
        SCOPED_TRACE(name);
        // Integers are not scaled: uint8 1 stays 1 and 255 is out of range. The limits are exact,
        // so 1.0000001 fails. Text is read for its leading number, which turns "0.5abc" into 0.5.
        expectArrays(name, {
                               {scalar(0), "double 1x1 [0]"},
                               {scalar(0.25), "double 1x1 [0.25]"},
                               {scalar(-0.0), "double 1x1 [-0]"},
                               {scalar<std::uint8_t>(1), "double 1x1 [1]"},
                               {scalar<float>(0.5F), "double 1x1 [0.5]"},
                               {scalar<std::uint64_t>(0), "double 1x1 [0]"},
                               {sparse(scalar(0)), "double 1x1 [0]"},
                               {complex({{0.5, 7}}), "double 1x1 [0.5]"},
                               {strings({" FLAT "}), "char 1x4 'flat'"},
                               {chars("0.5abc"), "double 1x1 [0.5]"},
                               {scalar<std::uint8_t>(255), rangeError},
                               {scalar(-0.1), rangeError},
                               {scalar(1.0000001), rangeError},
                               {scalar(NaN), rangeError},
                               {scalar(Inf), rangeError},
                               {logical({true}), expectedNumeric},
                               {cell({scalar(1)}), expectedNumeric},
                               {strings({""}), expectedNumeric},
                               {chars(""), expectedNumeric},
                               {strings({missing}), expectedNumeric},
                               {row({0.5, 0.5}), expectedScalar},
                               {zeros({0, 0}), expectedScalar},
                               {chars("alpha"), expectedNumeric1},
                               {chars("abc"), expectedNumeric1},
                           });
        // Text output keeps six significant digits, turning 0.123456789 into 0.123457. The text
        // "inf" is not read as a number, unlike the numeric Inf that gets rangeError, and an empty
        // text gets a different identifier here than as a char array.
        expectTexts(name, {{"f", "flat"},
                           {"0.5 flat", "0.5"},
                           {"0.123456789", "0.123457"},
                           {"1", "1"},
                           {"a", expectedNumeric1},
                           {"", expectedNumeric1},
                           {"inf", expectedNumeric1},
                           {"2", rangeError},
                           {nullptr, "null"}});
        const Type type(name);
        EXPECT_EQ(type.toArray(nullptr), "double 0x0 []");
        EXPECT_EQ(type.toText(type->getDefaultValue()), "1");
        EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
        EXPECT_EQ(type->getSizeInBits(), 128U);
    }
    // The beginning of a keyword is enough to select it. MarkerAlpha has no interp, so that word
    // is neither number nor keyword to it.
    expectTexts("MeshAlpha", {{"i", "interp"}, {"t", "texturemap"}, {"fl", "flat"}});
    expectTexts("MarkerAlpha", {{"interp", expectedNumeric1}});
    EXPECT_EQ(Type("MarkerAlpha").possibleValues(), std::vector<std::string>{"flat"});
    EXPECT_EQ(Type("MeshAlpha").possibleValues(),
              (std::vector<std::string>{"flat", "interp", "texturemap"}));
}

TEST(Transparency, KeywordsHideTheirNumber) {
    // With a keyword style the number is left out of the comparison. The styles must still match,
    // so flat with 0.5 differs from a plain 0.5.
    EXPECT_EQ(MeshAlpha(MeshAlphaStyle::kFlat, 1), MeshAlpha(MeshAlphaStyle::kFlat, 0));
    EXPECT_NE(MeshAlpha(0.5), MeshAlpha(0.25));
    EXPECT_NE(MeshAlpha(MeshAlphaStyle::kFlat, 0.5), MeshAlpha(0.5));
    EXPECT_TRUE(MeshAlpha(MeshAlphaStyle::kTexturemap, 0).isTexturemap());
    EXPECT_TRUE(MarkerAlpha().isAlpha());

    const Type type("MeshAlpha");
    const MeshAlpha flat(MeshAlphaStyle::kFlat, 1), zeroFlat(MeshAlphaStyle::kFlat, 0);
    EXPECT_EQ(type->compare(&flat, &zeroFlat), ovos::OvoOrderRelation::Equal);
    EXPECT_EQ(type->compare(&flat, nullptr), ovos::OvoOrderRelation::Unordered);
    EXPECT_EQ(type->compare(nullptr, nullptr), ovos::OvoOrderRelation::Equal);

    MarkerAlpha alpha(0.5);
    // The range is checked before the number is stored, so the refused 2 leaves 0.5 in place.
    EXPECT_EQ(errorOf([&] { alpha.setAlpha(2); }).id, "NORVIX:datatypes:OutsideRangeNaN0to1");
    EXPECT_EQ(alpha.getAlpha(), 0.5);
    // A keyword style hides the number but does not exempt it from the check: NaN is refused even
    // with kFlat.
    EXPECT_TRUE(errorOf([] { MarkerAlpha(MarkerAlphaStyle::kFlat, NaN); }).hooked);

    // A style without a keyword can only be set in code; it goes out as no value does.
    MeshAlpha unnamed(0.5);
    unnamed.setStyle(static_cast<MeshAlphaStyle::value>(7));
    EXPECT_EQ(type.toArray(&unnamed), "double 0x0 []");
    EXPECT_EQ(type.toText(&unnamed), "null");
}

}  // namespace
}  // namespace vytest
