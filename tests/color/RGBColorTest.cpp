/*
 * Checks the plain three-component colour: which host arrays and texts it accepts, what it writes
 * back, and how it compares. Conversions are listed as tables of input and expected result, where
 * the result may be an error identifier. A fourth component can enter through text and is kept in
 * the value but never written, so equality and visibility are checked on the objects and not only
 * on their output.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "vydatatypes/color/RGBColor.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::RGBColor;

constexpr auto count = "NORVIX:datatypes:RGBColor:ValueMustBe3ElementVector";
constexpr auto parse = "NORVIX:datatypes:RGBColor:ParseError";
constexpr auto badValue = "NORVIX:vy:ColorBase:BadColorValue";

// The element count decides, not the shape: a row, a column and a 1x1x3 array all pass. Text may
// have spaces around it and may be a name or a short hex form, so " #00f " is blue.
TEST(RGBColor, TakesThreeComponentsOrOneText) {
    expectArrays("RGBColor", {
                                 {row({1, 0, 0}), "double 1x3 [1 0 0]"},
                                 {row<std::uint8_t>({255, 0, 0}), "double 1x3 [1 0 0]"},
                                 {column({0, 0.5, 1}), "double 1x3 [0 0.5 1]"},
                                 {reshaped(row({1, 0, 1}), {1, 1, 3}), "double 1x3 [1 0 1]"},
                                 {logical({true, false, true}), "double 1x3 [1 0 1]"},
                                 {sparse(logical({false, true, false})), "double 1x3 [0 1 0]"},
                                 {chars("red"), "double 1x3 [1 0 0]"},
                                 {strings({" #00f "}), "double 1x3 [0 0 1]"},
                                 {row({1, 0, 0, 1}), count},
                                 {row({1, 0}), count},
                                 {row({}), count},
                                 {logical({true, false}), count},
                                 {charMatrix({"red", "red"}), count},
                                 {strings({missing}), count},
                                 {cell({row({1, 0, 0})}), count},
                                 {hugeSparse(), count},
                                 {row({1, 0, 2}), badValue},
                                 {row({NaN, 0, 0}), badValue},
                                 {chars(""), parse},
                                 {strings({""}), parse},
                                 {nullptr, "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedNumeric1"},
                             });
}

// Empty text is ambiguous here, whereas an empty character array in the test above is a parse
// error; the two ways in report it differently.
TEST(RGBColor, WritesThreeComponents) {
    expectTexts("RGBColor", {
                                {"1 0.5 0", "[ 1 0.5 0 ]"},
                                {"red", "[ 1 0 0 ]"},
                                {"1 0 0 0.5", "[ 1 0 0 ]"},
                                {"color", parse},
                                {"", "NORVIX:datatypes:RGBColor:AmbiguousName"},
                            });
    const Type type("RGBColor");
    // A null value can still be written: as the word "null" in text and as an empty 0x0 array.
    EXPECT_EQ(type.toText(nullptr), "null");
    EXPECT_EQ(type.toArray(nullptr), "double 0x0 []");
}

TEST(RGBColor, AlphaFromTextCountsInEquality) {
    const Type type("RGBColor");
    const ovos::OwnedValue opaque = type.fromText("1 0 0");
    const ovos::OwnedValue translucent = type.fromText("1 0 0 0.5");
    // The arrays hold three components each, so they are equal even though the alphas are 1 and
    // 0.5.
    EXPECT_EQ(type.toArray(opaque.get()), type.toArray(translucent.get()));
    EXPECT_FALSE(type->isEqual(opaque.get(), translucent.get()));
    // Colours have no order, so values that differ compare as unordered and not as less or
    // greater.
    EXPECT_EQ(type->compare(opaque.get(), translucent.get()), ovos::OvoOrderRelation::Unordered);
    EXPECT_TRUE(translucent.as<const RGBColor>()->isVisible());
    EXPECT_FALSE(type.fromText("0 0 0 0").as<const RGBColor>()->isVisible());

    EXPECT_TRUE(type->isEqual(nullptr, nullptr));
    EXPECT_FALSE(type->isEqual(nullptr, opaque.get()));
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
    // The copy is held together with its type. It must be a different object from the shared
    // default yet equal to it in value.
    const ovos::OwnedValue copy(type.get(), type->copy(type->getDefaultValue()));
    EXPECT_NE(copy.get(), type->getDefaultValue());
    EXPECT_TRUE(type->isEqual(copy.get(), type->getDefaultValue()));
}

TEST(RGBColor, OffersNoPossibleValues) {
    const Type type("RGBColor");
    // The set of possible values counts as finite although the list is empty, as this type has no
    // keywords to offer.
    EXPECT_TRUE(type->isPossibleValuesFinite());
    EXPECT_STREQ(type->getPossibleValuesDescription(), "");
    EXPECT_TRUE(type.possibleValues().empty());
    EXPECT_STREQ(type->getName(), "RGBColor");
    // 384 bits are 48 bytes.
    EXPECT_EQ(type->getSizeInBits(), 384u);
}

}  // namespace
}  // namespace vytest
