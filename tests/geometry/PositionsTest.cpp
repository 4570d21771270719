/*
 * Pins down how position, screen position and inset values are read from arrays and texts,
 * printed, copied and compared. Each table pairs an input with one string, which is either the
 * printed result or the identifier of the expected error, so a row also fixes which check answers
 * first when several could. The array tables go through expectArrays and the text tables through
 * expectTexts, since the two routes report bad input differently. Null values, defaults and the
 * value classes themselves are tested by direct calls.
 */
#include <gtest/gtest.h>

#include "vydatatypes/geometry/Inset.h"
#include "vydatatypes/geometry/Position.h"
#include "vydatatypes/geometry/ScreenPosition.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::Position;
using graphics::datatype::ScreenPosition;

constexpr auto invalidPosition = "NORVIX:vy:PositionDataType:InvalidPositionException";
constexpr auto invalidScreen = "NORVIX:vy:PositionDataType:InvalidScreenPositionException";
// The Position and Inset tables both expect this identifier and the next, so a change to the
// conversion they name affects both types.
constexpr auto expectedNumeric = "NORVIX:vy:dt_conv:Matrix_to_norvixRect:ExpectedNumeric";
constexpr auto expected4 = "NORVIX:vy:dt_conv:Matrix_to_norvixRect:Expected4ElementVector";

TEST(Position, ChecksSizesBeforeFinitenessInArrays) {
    constexpr auto outside = "NORVIX:vy:set_chck:DimensionsOutsideRange";
    // The rows fix the order of the checks. Shape comes before expansion, so a huge sparse array
    // is refused for its size. A negative width or height comes next, and -Inf counts as negative.
    // NaN and +Inf pass that test and fail as not finite. Last come the corners: 1e308 + 1e308
    // overflows to infinity although each element is finite.
    expectArrays("Position",
                 {
                     {row({1, 2, 3, 4}), "double 1x4 [1 2 3 4]"},
                     {column({1, 2, 3, 4}), "double 1x4 [1 2 3 4]"},
                     {reshaped(row({1, 2, 3, 4}), {1, 1, 4}), "double 1x4 [1 2 3 4]"},
                     {row<std::uint8_t>({1, 2, 3, 4}), "double 1x4 [1 2 3 4]"},
                     {complex({{1, 9}, {2, 9}, {3, 9}, {4, 9}}), "double 1x4 [1 2 3 4]"},
                     {sparse(row({0, 0, 3, 0})), "double 1x4 [0 0 3 0]"},
                     {row<std::int8_t>({0, 0, -1, 1}), outside},
                     {row({0, 0, -Inf, 1}), outside},
                     {row({0, 0, NaN, 1}), expectedNumeric},
                     {row({0, 0, Inf, 1}), expectedNumeric},
                     {row({1e308, 0, 1e308, 1}), invalidPosition},
                     {logical({true, true, true, true}), expectedNumeric},
                     {zeros({2, 2}), expected4},
                     {zeros({0, 0}), expected4},
                     {hugeSparse(), expected4},
                 });
}

TEST(Position, FallsBackOnUnreadableTextButNotOnCrossedCorners) {
    // Text that cannot be read, or null, gives the default of four zeros, but text that reads as
    // four numbers must still be a valid position. A width of -1 is reported here as an invalid
    // position, not as outside the range as for arrays. Printing keeps six significant digits, so
    // 1000000 comes back as 1e+06.
    expectTexts("Position", {{"[0.5 0.25 100 1000000]", "[0.5 0.25 100 1e+06]"},
                             {"abc", "[0 0 0 0]"},
                             {nullptr, "[0 0 0 0]"},
                             {"[0 0 -1 1]", invalidPosition},
                             {"[0 0 nan 1]", invalidPosition},
                             {"[1e308 0 1e308 1]", invalidPosition}});
    const Type type("Position");
    // A null value prints as empty text and an empty array, while copying null yields a real value
    // that prints as the default.
    EXPECT_EQ(type.toText(nullptr), "");
    EXPECT_EQ(type.toArray(nullptr), "double 0x0 []");
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
    EXPECT_EQ(type.toText(type->getDefaultValue()), "[0 0 0 0]");
    const ovos::OwnedValue copyOfNone(type.get(), type->copy(nullptr));
    EXPECT_EQ(type.toText(copyOfNone.get()), "[0 0 0 0]");
}

TEST(Position, ComparesWithinRoundoffRelativeAboveOne) {
    struct Case {
        Position first, second;
        bool equal;
    };
    // The rows fit a limit of 1e-12 times the larger of 1 and the coordinate's size. At 1e6 a
    // difference of 1e-7 is below 1e-6 and passes; near zero 5e-13 passes, while 1e-12 itself
    // fails because the limit is exclusive. NaN is unequal even to NaN.
    const std::vector<Case> cases = {
        {{1e6, 0, 1, 1}, {1000000.0000001, 0, 1, 1}, true},
        {{0, 0, 1, 1}, {1e-11, 0, 1, 1}, false},
        {{0, 0, 1, 1}, {5e-13, 0, 1, 1}, true},
        {{0, 0, 1, 1}, {1e-12, 0, 1, 1}, false},
        {{NaN, 0, 1, 1}, {NaN, 0, 1, 1}, false},
    };
    for (const Case& test : cases) {
        // Only x differs within a pair, so x is enough to identify a failing row.
        EXPECT_EQ(graphics::datatype::equalWithinRoundoffError(test.first, test.second), test.equal)
            << test.first.getX() << " and " << test.second.getX();
    }
    EXPECT_TRUE(graphics::datatype::isEqual(Position(1, 2, 3, 4), Position(1, 2, 3, 4)));
    EXPECT_FALSE(graphics::datatype::isEqual(Position(1, 2, 3, 4), Position(1, 2, 3, 5)));
}

TEST(ScreenPosition, TakesIntegersOnlyAndRefusesWhatLeavesTheirRange) {
    // The class of the array matters, not its values: whole numbers held as double are refused.
    // 4294967306 is 2^32 + 10 and would become 10 if narrowed to 32 bits before the range check.
    // The far edge must fit as well: 2147483647 + 1 does not, whereas -2147483648 + 2147483647 is
    // -1 and does.
    expectArrays("ScreenPosition",
                 {
                     {row<std::int32_t>({10, 20, 300, 400}), "int32 1x4 [10 20 300 400]"},
                     {column<std::uint8_t>({1, 2, 3, 4}), "int32 1x4 [1 2 3 4]"},
                     {row({10, 20, 300, 400}), ":screenposition:InvalidDataType"},
                     {logical({true, true, true, true}), ":screenposition:InvalidDataType"},
                     {mat<std::int32_t>(2, 2, {1, 2, 3, 4}), ":screenposition:InvalidFormat"},
                     {row<std::int16_t>({0, 0, -1, 5}), ":screenposition:InvalidWidthAndHeight"},
                     {row<std::uint32_t>({0, 0, 4294967295u, 1}), invalidScreen},
                     {row<std::int64_t>({4294967306, 0, 1, 1}), invalidScreen},
                     {row<std::int32_t>({2147483647, 0, 1, 1}), invalidScreen},
                     {row<std::int32_t>({-2147483647 - 1, 0, 2147483647, 1}),
                      "int32 1x4 [-2147483648 0 2147483647 1]"},
                 });
    // Fractions in text are cut off towards zero, so 1.9 gives 1 and -1.9 gives -1. A negative
    // size gets the general identifier here, not the one for width and height that arrays get.
    expectTexts("ScreenPosition", {{"[1.9 -1.9 10 10]", "[1 -1 10 10]"},
                                   {"[0 0 -5 5]", invalidScreen},
                                   {"[nan 0 1 1]", invalidScreen},
                                   {"[3e9 0 1 1]", invalidScreen},
                                   {"abc", "[0 0 0 0]"}});
    const Type type("ScreenPosition");
    // Unlike Position, this type keeps null as null, both as an array and when copied.
    EXPECT_EQ(type.toArray(nullptr), "null");
    EXPECT_TRUE(type->copy(nullptr).isNull());
}

TEST(ScreenPosition, ConvertsToAndFromDoublePositions) {
    const ScreenPosition screen(1, 2, 3, 4);
    EXPECT_EQ(screen, ScreenPosition(1, 2, 3, 4));
    EXPECT_TRUE(graphics::datatype::isEqual(Position(screen), Position(1, 2, 3, 4)));
    // Conversion from doubles rounds instead of cutting off: 0.6 becomes 1, where the text route
    // would give 0.
    EXPECT_EQ(ScreenPosition(Position(0.6, 1, 2.2, 3)), ScreenPosition(1, 1, 2, 3));
}

TEST(Inset, ReadsOneRowAndFallsBackOnUnreadableText) {
    // A column is refused here although Position accepts one. Four characters have the right shape
    // but are not numeric, so they fail on class.
    expectArrays("Inset", {
                              {row({10, 20, 30, 40}), "double 1x4 [10 20 30 40]"},
                              {row<std::int16_t>({1, 2, 3, 4}), "double 1x4 [1 2 3 4]"},
                              {column({1, 2, 3, 4}), expected4},
                              {row({1, 2, 3}), expected4},
                              {chars("abcd"), expectedNumeric},
                              {row({-1, 0, 0, 0}), "NORVIX:InsetDataType:InvalidInsetException"},
                          });
    // Brackets are optional in the text. As with Position, text without four numbers falls back to
    // zeros, but a readable negative inset is an error.
    expectTexts("Inset", {{"0.5 0.25 1e-07 123456789", "[0.5 0.25 1e-07 1.23457e+08]"},
                          {"four numbers", "[0 0 0 0]"},
                          {"[1 -2 3 4]", "NORVIX:InsetDataType:InvalidInsetException"}});
    EXPECT_EQ(Type("Inset").toText(nullptr), "");

    using gui_objects::Inset2d;
    // The fixed parameter types let the braced lists below become Inset2d; the comparison function
    // itself also takes Position.
    const auto equal = [](const Inset2d& first, const Inset2d& second) {
        return graphics::datatype::equalWithinRoundoffError(first, second);
    };
    EXPECT_TRUE(equal({1, 2, 3, 4}, {1 + 1e-13, 2, 3, 4}));
    // The gap of 0.001 is far above the 1e-6 or so allowed at this size, so a relative limit still
    // tells these apart.
    EXPECT_FALSE(equal({1e6, 0, 0, 0}, {1000000.001, 0, 0, 0}));
    EXPECT_TRUE(equal({0, 0, 0, 0}, {5e-13, 0, 0, 0}));
    EXPECT_FALSE(equal({0, NaN, 0, 0}, {0, NaN, 0, 0}));
}

}  // namespace
}  // namespace vytest
