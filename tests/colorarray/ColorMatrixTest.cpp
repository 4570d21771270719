/*
 * Pins how three matrix colour types turn arrays and texts into rows of red, green and blue, and
 * which identifier a refused input gets. The first two tests hand tables to expectArrays and
 * expectTexts, pairing an input with the described result or the error identifier. The last test
 * skips conversion and checks the value classes and the data type's compare, copy and destroy.
 */
#include <gtest/gtest.h>

#include "vydatatypes/colorarray/ColorMatrix.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::RGBMatrixColor;
using graphics::datatype::RGBMatrixFlatNoneColor;
using graphics::datatype::RGBMatrixFlatNoneColorStyle;

constexpr auto badColor = "NORVIX:vy:ColorBase:BadColorValue";
constexpr auto onlyColorsInvalid = "NORVIX:datatypes:RGBMatrixColor:InvalidColor";
constexpr auto flatNoneInvalid = "NORVIX:datatypes:RGBMatrixFlatNoneColor:InvalidColor";
constexpr auto notThreeColumns = "NORVIX:datatypes:RGBMatrixNoneColor:ValueMustBe3ColumnMatrix";
constexpr auto noneParse = "NORVIX:datatypes:RGBMatrixNoneColor:ParseError";
constexpr auto colorParse = "NORVIX:datatypes:RGBAColor:ParseError";

// Numeric input follows the same rules for the three types; they differ in the identifier for a
// wrong shape, carried here as refused.
TEST(ColorMatrix, NumbersAreReadRowByRowForEveryType) {
    struct Type3 {
        const char* name;
        const char* refused;
    };
    for (const auto& [name, refused] : {Type3{"RGBMatrixColor", onlyColorsInvalid},
                                        Type3{"RGBMatrixFlatNoneColor", flatNoneInvalid},
                                        Type3{"RGBMatrixNoneColor", notThreeColumns}}) {
        SCOPED_TRACE(name);
        // Integers are scaled from the range of their class onto 0 to 1: uint8 255 becomes 1, and
        // int8 0 becomes (0 + 128) / 255 = 0.50196. Doubles must already lie in that range, so 1.5
        // and NaN give badColor instead of refused.
        expectArrays(
            name,
            {
                {zeros({0, 3}), "double 0x3 []"},
                {mat<std::uint8_t>(2, 3, {255, 0, 0, 0, 0, 255}), "double 2x3 [1 0 0;0 0 1]"},
                {mat<bool>(1, 3, {true, false, true}), "double 1x3 [1 0 1]"},
                {mat<std::int8_t>(1, 3, {-128, 127, 0}), "double 1x3 [0 1 0.5019607843137255]"},
                {sparse(mat(2, 3, {0, 0.5, 0, 0, 0, 1})), "double 2x3 [0 0.5 0;0 0 1]"},
                {complex(1, 3, {{1, 9}, {0, 9}, {0, 9}}), "double 1x3 [1 0 0]"},
                {row({0, 0, 1.5}), badColor},
                {row({0, NaN, 0}), badColor},
                {row({0, 0, 0, 0}), refused},
                {zeros({2, 3, 2}), refused},
                {cell({scalar(1), chars("red")}), refused},
                {nullptr, "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedNumeric1"},
            });
        const Type type(name);
        EXPECT_EQ(type.textToText("[1 0 0.5]"), "[ 1 0 0.5 ]");
        EXPECT_EQ(type.toText(type->getDefaultValue()), "[ 0 0 0 ]");
        EXPECT_EQ(type->getValueSizeInBytes(type->getDefaultValue()), 32U);
        EXPECT_EQ(type->getSizeInBits(), 256U);
    }
    const Type type("RGBMatrixColor");
    EXPECT_EQ(type.arrayToText(zeros({0, 3})), "[]");
    EXPECT_EQ(type.arrayToText(mat(2, 3, {1, 0, 0, 0, 0, 1})), "[ 1 0 0 ; 0 0 1 ]");
}

TEST(ColorMatrix, EachTypeReadsItsOwnTexts) {
    // A list of texts gives one row per name, and a single bad entry refuses the whole list. The
    // text "0 0 2" gets this type's own identifier, whereas a number that is too large in a
    // numeric row gives badColor.
    expectArrays("RGBMatrixColor",
                 {
                     {strings({"red", "#00f"}), "double 2x3 [1 0 0;0 0 1]"},
                     {cell({chars("blue"), chars("black")}), "double 2x3 [0 0 1;0 0 0]"},
                     {cell({}), "double 0x3 []"},
                     {charMatrix({"red", "red"}), onlyColorsInvalid},
                     {strings({"red", ""}), onlyColorsInvalid},
                     {strings({"red", missing}), onlyColorsInvalid},
                     {strings({"color"}), onlyColorsInvalid},
                     {chars("0 0 2"), onlyColorsInvalid},
                 });
    expectTexts("RGBMatrixColor", {{"color", onlyColorsInvalid}, {"blu", "[ 0 0 1 ]"}});

    expectArrays("RGBMatrixFlatNoneColor",
                 {
                     {chars("FLAT"), "char 1x4 'flat'"},
                     {strings({"none"}), "char 1x4 'none'"},
                     {chars("red"), "double 1x3 [1 0 0]"},
                     {chars(""), flatNoneInvalid},
                     {strings({missing}), "NORVIX:string:MissingNotSupported"},
                     {strings({"red", "blue"}), flatNoneInvalid},
                     {chars("0 0 2"), flatNoneInvalid},
                 });
    expectTexts("RGBMatrixFlatNoneColor", {{"flat", "flat"}, {"color", flatNoneInvalid}});

    // The identifier tells where the input failed: two strings count as a wrong shape, an empty
    // text or a char matrix as a parse error, numbers out of range as a bad colour, and an unknown
    // word as a colour parse error.
    expectArrays("RGBMatrixNoneColor", {
                                           {strings({"none"}), "char 1x4 'none'"},
                                           {chars("green"), "double 1x3 [0 1 0]"},
                                           {strings({"red", "blue"}), notThreeColumns},
                                           {charMatrix({"none", "none"}), noneParse},
                                           {chars(""), noneParse},
                                           {chars("0 0 2"), badColor},
                                           {chars("nothing"), colorParse},
                                       });
    expectTexts("RGBMatrixNoneColor", {{"color", colorParse}, {"  N ", "none"}});

    EXPECT_EQ(Type("RGBMatrixColor").possibleValues(), std::vector<std::string>{});
    EXPECT_EQ(Type("RGBMatrixFlatNoneColor").possibleValues(),
              (std::vector<std::string>{"flat", "none"}));
    EXPECT_EQ(Type("RGBMatrixNoneColor").possibleValues(), std::vector<std::string>{"none"});
    // The style enumeration lists "color", but it is not a keyword that can be passed in:
    // possibleValues leaves it out and the text "color" is refused above.
    EXPECT_EQ(RGBMatrixFlatNoneColorStyle::getInstance().getEnumStrings(),
              (std::vector<std::string>{"flat", "none", "color"}));
}

TEST(ColorMatrix, KeywordsIgnoreTheRowsButColorsCompareInOrder) {
    // Changing the style of a red object makes it equal to one built as kNone, so equality must
    // skip the rows once a keyword style is set.
    RGBMatrixFlatNoneColor colored("red");
    colored.setStyle(RGBMatrixFlatNoneColorStyle::kNone);
    EXPECT_EQ(colored, RGBMatrixFlatNoneColor(RGBMatrixFlatNoneColorStyle::kNone));
    EXPECT_TRUE(colored.isNone());
    EXPECT_FALSE(RGBMatrixFlatNoneColor(RGBMatrixFlatNoneColorStyle::kFlat).isNone());
    EXPECT_FALSE(RGBMatrixColor().isNone());

    // Each array holds one channel with an element per row, so forward is (1,0,0), (0,0,1).
    // Swapping the red and blue arguments gives backward the same two rows in reverse order, which
    // leaves row order as the sole difference.
    const double red[] = {1, 0}, green[] = {0, 0}, blue[] = {0, 1};
    const RGBMatrixColor forward(red, green, blue, 2), backward(blue, green, red, 2);
    EXPECT_NE(forward, backward);
    EXPECT_EQ(forward.getBlue(), (std::vector<double>{0, 1}));
    const double tooBright[] = {2};
    EXPECT_EQ(errorOf([&] { RGBMatrixColor(tooBright, green, blue, 1); }).id, badColor);

    // A fourth number is alpha, which is never shown but counts.
    EXPECT_NE(RGBMatrixColor(std::string("1 0 0 0.5")), RGBMatrixColor(std::string("1 0 0")));

    const Type type("RGBMatrixColor");
    EXPECT_EQ(type->compare(&forward, &forward), ovos::OvoOrderRelation::Equal);
    EXPECT_EQ(type->compare(&forward, &backward), ovos::OvoOrderRelation::Unordered);
    EXPECT_EQ(type->compare(nullptr, nullptr), ovos::OvoOrderRelation::Equal);
    // A copy that merely returned its argument would pass isEqual but fail the address check.
    const ovos::OwnedValue copy(type.get(), type->copy(&forward));
    EXPECT_TRUE(type->isEqual(copy.get(), &forward));
    EXPECT_NE(copy.get().as<const RGBMatrixColor>(), &forward);
    type->destroy(nullptr);
}

}  // namespace
}  // namespace vytest
