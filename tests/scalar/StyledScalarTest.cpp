/*
 * Tests two scalars that hold either a whole number or the keyword none: reading them from arrays
 * and text, writing them back and comparing them. Each type has a single identifier for refused
 * values, so the tables show that an input is refused but not which rule it broke. The two read
 * text differently: SeriesIndex wants the whole text to be the number, while MaxRenderedResolution
 * ignores what follows the leading digits.
 */
#include <gtest/gtest.h>

#include "vydatatypes/scalar/MaxRenderedResolution.h"
#include "vydatatypes/scalar/SeriesIndex.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

constexpr auto badIndex = "NORVIX:datatypes:InvalidSeriesIndex";
constexpr auto badResolution = "NORVIX:datatypes:MaxRenderedResolutionDataType:InvalidValue";

TEST(SeriesIndex, TakesAWholeNumberBelowTheLargestIntOrNone) {
    // The upper limit is exclusive: 2147483646 is accepted and 2147483647, the largest 32-bit int,
    // is not. A null array gives the default 0, whereas null text is refused.
    expectArrays("SeriesIndex", {{scalar(0), "double 1x1 [0]"},
                                 {scalar(7), "double 1x1 [7]"},
                                 {scalar<std::int8_t>(5), "double 1x1 [5]"},
                                 {scalar<std::uint64_t>(12), "double 1x1 [12]"},
                                 {scalar<float>(3), "double 1x1 [3]"},
                                 {scalar(2147483646), "double 1x1 [2147483646]"},
                                 {scalar(-0.0), "double 1x1 [0]"},
                                 {chars("none"), "char 1x4 'none'"},
                                 {nullptr, "double 1x1 [0]"},
                                 {scalar(-1), badIndex},
                                 {scalar(2.5), badIndex},
                                 {scalar(NaN), badIndex},
                                 {scalar(Inf), badIndex},
                                 {scalar(2147483647), badIndex},
                                 {scalar(1e10), badIndex},
                                 {row({1, 2}), badIndex},
                                 {hugeSparse(), badIndex},
                                 {logical({true}), badIndex},
                                 {cell({scalar(1)}), badIndex}});
    // Square brackets around a single number are allowed, but an empty pair holds no number and is
    // refused.
    expectTexts("SeriesIndex", {{"none", "none"},
                                {"7", "7"},
                                {"[42]", "42"},
                                {"_number", badIndex},
                                {"abc", badIndex},
                                {"1.5", badIndex},
                                {"[]", badIndex},
                                {"", badIndex},
                                {nullptr, badIndex}});
    EXPECT_FALSE(errorOf([] { Type("SeriesIndex").fromText("abc"); }).hooked);
}

TEST(SeriesIndex, ComparesNumbersOnlyOfNumbers) {
    const Type type("SeriesIndex");
    EXPECT_EQ(type.toText(type->getDefaultValue()), "0");
    EXPECT_EQ(type.possibleValues(), std::vector<std::string>{"none"});
    EXPECT_EQ(type->getSizeInBits(), 192U);

    SeriesIndex none(SeriesIndexStyle::kNone), other(7);
    // Once the style is none, the 7 given to the constructor no longer counts in comparisons.
    other.setStyle(SeriesIndexStyle::kNone);
    EXPECT_EQ(none, other);
    EXPECT_NE(none, SeriesIndex(0));
    EXPECT_FALSE(none.getNumericValue());
    EXPECT_EQ(SeriesIndex(7).getNumericValue(), 7U);
    EXPECT_EQ(type->compare(type.fromText("1").get(), type.fromText("2").get()),
              ovos::OvoOrderRelation::Unordered);
}

TEST(MaxRenderedResolution, ReadsTheKeywordOrLeadingDigits) {
    // Blanks or a plus sign may precede the digits, and 640px gives 640. Text stops at 2147483647,
    // although arrays may go up to 4294967295. The word numeric stands for the smallest number, 1.
    expectTexts("MaxRenderedResolution", {{"none", "none"},
                                          {"numeric", "1"},
                                          {"12", "12"},
                                          {"  12", "12"},
                                          {"+12", "12"},
                                          {"640px", "640"},
                                          {"2147483647", "2147483647"},
                                          {"2147483648", badResolution},
                                          {"0", badResolution},
                                          {"-5", badResolution},
                                          {"px", badResolution},
                                          {"", badResolution},
                                          {nullptr, "null"}});
    EXPECT_EQ(Type("MaxRenderedResolution").possibleValues(),
              (std::vector<std::string>{"none", "1"}));
}

TEST(MaxRenderedResolution, TakesOneNumberOfAtLeastOne) {
    // A fraction is cut off, so 2.9 becomes 2, and 0.5 is refused since it would become 0. The
    // limit has to be tested before the value is narrowed to 32 bits: 4294967297 is 2^32 + 1 and
    // would otherwise wrap round to an acceptable 1.
    expectArrays("MaxRenderedResolution",
                 {{scalar(2.9), "double 1x1 [2]"},
                  {scalar<std::uint64_t>(4294967295), "double 1x1 [4294967295]"},
                  {sparse(scalar(3)), "double 1x1 [3]"},
                  {chars("none"), "char 1x4 'none'"},
                  {scalar(4294967296.0), badResolution},
                  {scalar<std::int64_t>(4294967297), badResolution},
                  {scalar(0.5), badResolution},
                  {scalar(NaN), badResolution},
                  {scalar(Inf), badResolution},
                  {scalar<std::int8_t>(-1), badResolution},
                  {scalar<std::uint16_t>(0), badResolution},
                  {logical({true}), badResolution},
                  {row({1, 2}), badResolution},
                  {hugeSparse(), badResolution},
                  {chars(""), badResolution},
                  {nullptr, badResolution}});
    // Null is treated differently in each direction: a null array is refused as input, while a
    // null value goes out as an empty array.
    EXPECT_EQ(Type("MaxRenderedResolution").toArray(nullptr), "double 0x0 []");
}

TEST(MaxRenderedResolution, ComparesResolutionsOnlyOfNumbers) {
    MaxRenderedResolution none, other(640);
    other.setStyle(MaxRenderedResolutionStyle::kNone);
    EXPECT_EQ(none, other);
    EXPECT_NE(MaxRenderedResolution(2), MaxRenderedResolution(3));
    // An unknown keyword does not throw in this constructor; it gives the same none as the
    // default.
    EXPECT_EQ(MaxRenderedResolution(std::string("wavy")), MaxRenderedResolution());
    EXPECT_TRUE(MaxRenderedResolution(std::string("numeric")).isNumeric());

    MaxRenderedResolution kept(5);
    // A refused setValue must leave the old number in place, so the check has to come before the
    // assignment.
    EXPECT_EQ(errorOf([&] { kept.setValue(0); }).id, badResolution);
    EXPECT_EQ(kept.getValue(), 5U);
    EXPECT_EQ(errorOf([] { MaxRenderedResolution(0U); }).id, badResolution);
}

}  // namespace
}  // namespace vytest
