/*
 * Checks the two- and three-coordinate point types through arrays, text, comparison and defaults.
 * Arrays are checked strictly and raise an error, while text is more lenient: it may hold values
 * that the same type refuses in an array. The cases also separate the kinds of refusal, by class,
 * by shape and by data.
 */
#include <gtest/gtest.h>

#include "vydatatypes/geometry/Points.h"
#include "vyhost/gui/Point.h"

#include "support/Types.h"

namespace vytest {
namespace {

// Shared by the integer and the floating-point pair, for text that does not parse as two numbers.
constexpr auto unreadable = "(The text cannot be read as a value of this type.)";

TEST(Point2, TruncatesAnyNumericPairAndRefusesWhatNoIntegerHolds) {
    constexpr auto wrongClass = ":Point2DataType:ArrayClass";
    constexpr auto wrongShape = ":Point2DataType:ArrayShape";
    // Either orientation will do, and imaginary parts are dropped. Coordinates have to fit a
    // signed 32-bit integer: -2147483648 passes, 1e10 does not. The check comes before narrowing,
    // since 4294967297 is 2^32 + 1 and would otherwise pass as 1. Null is no error and gives an
    // empty array.
    expectArrays("Point2", {
                               {row({3.9, -3.9}), "double 1x2 [3 -3]"},
                               {column({3.9, -3.9}), "double 1x2 [3 -3]"},
                               {reshaped(row({1, 2}), {1, 1, 2}), "double 1x2 [1 2]"},
                               {complex({{1, 5}, {2, 7}}), "double 1x2 [1 2]"},
                               {sparse(row({0, 4})), "double 1x2 [0 4]"},
                               {row<std::int64_t>({-1, 2147483647}), "double 1x2 [-1 2147483647]"},
                               {row<float>({-2147483648.0f, 0}), "double 1x2 [-2147483648 0]"},
                               {row({NaN, 0}), wrongClass},
                               {row({0, Inf}), wrongClass},
                               {row({1e10, 0}), wrongClass},
                               {row<std::uint32_t>({4294967295u, 0}), wrongClass},
                               {row<std::int64_t>({4294967297, -1}), wrongClass},
                               {logical({true, false}), wrongClass},
                               {chars("ab"), wrongClass},
                               {row({1, 2, 3}), wrongShape},
                               {zeros({0, 0}), wrongShape},
                               {scalar(1), wrongShape},
                               {nullptr, "double 0x0 []"},
                           });
}

TEST(Point2, WritesWholeNumbersAndFallsBackToTheOriginOnOverflow) {
    // One coordinate out of range discards both: "[nan 1]" gives the origin, not [0 1]. Text with
    // a third number is refused instead.
    expectTexts("Point2", {{"[10 -3]", "[10 -3]"},
                           {"7.9, -2.1", "[7 -2]"},
                           {"[1e10 0]", "[0 0]"},
                           {"[nan 1]", "[0 0]"},
                           {"[1 2 3]", unreadable}});
    const Type type("Point2");
    EXPECT_EQ(type.toText(nullptr), "[0 0]");
    // Null is written as the origin in text but stays an empty array here.
    EXPECT_EQ(type.toArray(nullptr), "double 0x0 []");
}

TEST(Point2d, RefusesNonFiniteArraysButNotText) {
    constexpr auto data = ":Point2dDataType:ArrayData";
    // Widening a float keeps its exact value, hence the long digits. The 64-bit 9007199254740993
    // is 2^53 + 1, which a double cannot hold, so it rounds to 9007199254740992.
    expectArrays("Point2d",
                 {
                     {column({1.5, -2.25}), "double 1x2 [1.5 -2.25]"},
                     {complex({{1, 2}, {3, 4}}), "double 1x2 [1 3]"},
                     {row<float>({3.4028235e38f, 1}), "double 1x2 [3.4028234663852886e+38 1]"},
                     {row<std::int64_t>({9007199254740993, 0}), "double 1x2 [9007199254740992 0]"},
                     {row({1, NaN}), data},
                     {row({-Inf, 0}), data},
                     {cast(row({Inf, 0}), qaSINGLE_CLASS), data},
                     {chars("abc"), ":Point2dDataType:ArrayClass"},
                     {logical({true, true}), ":Point2dDataType:ArrayClass"},
                     {row({1, 2, 3}), ":Point2dDataType:ArrayShape"},
                 });
    // Text accepts nan, which an array may not contain, and is written with six significant
    // digits.
    expectTexts("Point2d", {{"[1234567 0.0000001]", "[1.23457e+06 1e-07]"},
                            {"nan 1", "[nan 1]"},
                            {nullptr, unreadable}});
    // Empty, whereas Point2 writes its null as "[0 0]".
    EXPECT_EQ(Type("Point2d").toText(nullptr), "");
}

TEST(Point3, ChecksArraysOnlyAndThePositiveOneAboveZero) {
    constexpr auto expected3 = "NORVIX:vy:set_chck:Expected3ElementVector";
    constexpr auto finite =
        "NORVIX:vy:set_chck:Matrix_to_3element_Vector_set_check_fcn:ExpectedFinite";
    constexpr auto positive = "NORVIX:datatypes:PositivePoint3DataType:ExpectedFinitePositive";
    // Feeds one input to both types, so that a row shows where the stricter one departs.
    struct Case {
        Array input;
        std::string point3, positivePoint3;
    };
    // Count and class are checked first: two numbers, or three logicals, give the same error for
    // both types. After that the positive type has a single error for zero, negative and NaN,
    // where the plain type reports only the NaN. The uint8 200 must stay 200; as a signed byte it
    // would be -56 and fail.
    const std::vector<Case> cases = {
        {reshaped(row({1, 2, 3}), {1, 1, 3}), "double 1x3 [1 2 3]", "double 1x3 [1 2 3]"},
        {complex({{1, 1}, {2, 1}, {3, 1}}), "double 1x3 [1 2 3]", "double 1x3 [1 2 3]"},
        {row({1, 0, 3}), "double 1x3 [1 0 3]", positive},
        {row({1, -2, 3}), "double 1x3 [1 -2 3]", positive},
        {row<std::uint8_t>({1, 0, 3}), "double 1x3 [1 0 3]", positive},
        {row<std::uint8_t>({1, 200, 3}), "double 1x3 [1 200 3]", "double 1x3 [1 200 3]"},
        {row({1, NaN, 3}), finite, positive},
        {row({1, 2}), expected3, expected3},
        {logical({true, true, true}), expected3, expected3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(describe(test.input));
        EXPECT_EQ(Type("Point3").arrayToArray(test.input), test.point3);
        EXPECT_EQ(Type("PositivePoint3").arrayToArray(test.input), test.positivePoint3);
    }
    // The sign rule does not apply to text, so zero and negative coordinates pass.
    expectTexts("PositivePoint3", {{"[0 -1 2]", "[0 -1 2]"}, {"1 0.5 -2", "[1 0.5 -2]"}});
    EXPECT_EQ(Type("Point3").toText(Type("Point3")->getDefaultValue()), "[0 0 0]");
    // The default is [1 1 1] because zeros would break the type's own rule for arrays.
    EXPECT_EQ(Type("PositivePoint3").toText(Type("PositivePoint3")->getDefaultValue()), "[1 1 1]");
}

TEST(Points, CompareByCoordinatesAndShareOneDefault) {
    const Type type("Point2");
    // Two separate conversions of the same numbers, so the equality below cannot come from
    // comparing one handle with itself.
    const ovos::OwnedValue a = type.fromArray(row({1, 2}));
    const ovos::OwnedValue b = type.fromArray(row({1, 2}));
    const ovos::OwnedValue c = type.fromArray(row({2, 1}));
    EXPECT_TRUE(type->isEqual(a.get(), b.get()));
    // Points that differ have no order, even though the first coordinate of one is smaller.
    EXPECT_EQ(type->compare(a.get(), c.get()), ovos::OvoOrderRelation::Unordered);
    EXPECT_FALSE(type->isEqual(a.get(), nullptr));
    EXPECT_TRUE(type->isEqual(nullptr, nullptr));
    // Two calls give the same handle: the default is shared, not made anew for each caller.
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
    // Two 32-bit integers, 2 * 4 = 8. The size does not depend on the value, so null may be
    // passed.
    EXPECT_EQ(type->getValueSizeInBytes(nullptr), 8u);
}

}  // namespace
}  // namespace vytest
