/*
 * Exercises the rectangle, matrix and bounding volume types through arrays, text and null. The
 * three differ in how they treat bad input and null, and the tests fix those differences: a
 * rectangle refuses unreadable text where a bounding volume falls back to its default, and null is
 * written as zeros, as the identity or as nothing.
 */
#include <gtest/gtest.h>

#include "vydatatypes/geometry/Boxes.h"

#include "support/Types.h"

namespace vytest {
namespace {

TEST(Rectangle2, TruncatesCornersWithinTheIntegerRange) {
    // The identifiers start at a colon; the text rows below spell the same one out with
    // NORVIX:datatypes in front.
    constexpr auto wrongClass = ":Rectangle2DataType:ArrayClass";
    constexpr auto wrongShape = ":Rectangle2DataType:ArrayShape";
    // The four numbers are two corners, not a corner and a size, so [3 0 1 1] has the width 1 - 3
    // = -2 and is refused. Fractions are cut towards zero: -1.9 becomes -1. Range is checked
    // before narrowing: the 64-bit 4294967301 is 2^32 + 5 and would otherwise pass as 5. A 1x2x2
    // array counts as one row of four, a column does not.
    expectArrays("Rectangle2", {
                                   {row({1.9, -1.9, 5.5, 6.99}), "double 1x4 [1 -1 5 6]"},
                                   {row<std::uint8_t>({1, 2, 3, 4}), "double 1x4 [1 2 3 4]"},
                                   {reshaped(row({1, 2, 3, 4}), {1, 2, 2}), "double 1x4 [1 2 3 4]"},
                                   {row({NaN, 0, 1, 1}), wrongClass},
                                   {row({0, 0, 3e9, 1}), wrongClass},
                                   {row<std::uint32_t>({0, 0, 4294967295u, 1}), wrongClass},
                                   {row<std::int64_t>({0, 0, 4294967301, 1}), wrongClass},
                                   {logical({true, true, true, true}), wrongClass},
                                   {column({1, 2, 3, 4}), wrongShape},
                                   {row({1, 2, 3, 4, 5}), wrongShape},
                                   {zeros({0, 0}), wrongShape},
                                   {row({3, 0, 1, 1}),
                                    "(The width and height of a rectangle must not be negative.)"},
                               });
    constexpr auto crossed = "NORVIX:InsetDataType:RectangleCrossedPointsException";
    // Crossed corners carry an identifier when they come from text; the array row above expects a
    // message for the same numbers.
    expectTexts("Rectangle2", {{"[0 0 640 480]", "[0 0 640 480]"},
                               {"[3 0 1 1]", crossed},
                               {"[0 0 1e10 1]", "NORVIX:datatypes:Rectangle2DataType:ArrayClass"},
                               {"abc", "(The text cannot be read as a value of this type.)"}});
    EXPECT_EQ(Type("Rectangle2").toText(nullptr), "[0 0 0 0]");
}

TEST(Matrix4x4, StandsNullForTheIdentityAndWritesRowByRow) {
    const Type type("Matrix4x4");
    EXPECT_EQ(type.toText(nullptr), "[1 0 0 0; 0 1 0 0; 0 0 1 0; 0 0 0 1]");
    // The array path puts no space after the semicolon, unlike the text form of null just above.
    EXPECT_EQ(type.arrayToText(nullptr), "[1 0 0 0;0 1 0 0;0 0 1 0;0 0 0 1]");
    EXPECT_EQ(type.toArray(nullptr), type.toArray(type->getDefaultValue()));
    // Numbers are written with six significant digits, so 1234567 comes back as 1.23457e+06. The
    // 0.5 keeps its place at the end of the first row, which a transposed read or write would
    // move.
    expectTexts("Matrix4x4", {{"[1 0 0 0.5; 0 1 0 0; 0 0 1 0; 0 0 0 1234567]",
                               "[1 0 0 0.5;0 1 0 0;0 0 1 0;0 0 0 1.23457e+06]"},
                              {"[1 2 3]", "(The text cannot be read as a value of this type.)"}});
    expectArrays("Matrix4x4", {{zeros({4, 3}), "NORVIX:datatypes:Matrix4x4DataType:ArrayShape"},
                               {chars("abcd"), "NORVIX:datatypes:Matrix4x4DataType:ArrayClass"}});

    const ovos::OwnedValue identity = type.fromText("[1 0 0 0;0 1 0 0;0 0 1 0;0 0 0 1]");
    EXPECT_TRUE(type->isEqual(identity.get(), type->getDefaultValue()));
    // Null is written as the identity but is not equal to one; only null equals null.
    EXPECT_FALSE(type->isEqual(identity.get(), nullptr));
    EXPECT_TRUE(type->isEqual(nullptr, nullptr));
}

TEST(BoundingVolume, ReadsTwoCornersAndRefusesAMinimumAboveItsMaximum) {
    constexpr auto shape = ":BoundingVolumeDataType:ArrayShape";
    // The first row is the minimum corner, the second the maximum. Equal corners pass, giving a
    // box without extent. A NaN corner passes too, because a comparison with NaN is false and so
    // cannot find the minimum above the maximum.
    expectArrays("BoundingVolume",
                 {
                     {mat(2, 3, {0, 0, 0, 1, 2, 3}), "double 2x3 [0 0 0;1 2 3]"},
                     {mat(2, 3, {1, 1, 1, 1, 1, 1}), "double 2x3 [1 1 1;1 1 1]"},
                     {mat<std::uint64_t>(2, 3, {0, 0, 0, 1, 2, 3}), "double 2x3 [0 0 0;1 2 3]"},
                     {mat(2, 3, {NaN, 0, 0, 0, 1, 1}), "double 2x3 [NaN 0 0;0 1 1]"},
                     {mat(2, 3, {1, 0, 0, 0, 1, 1}), ":BoundingVolumeDataType:InvalidWidth"},
                     {zeros({3, 2}), shape},
                     {zeros({1, 6}), shape},
                     {mat<bool>(2, 3, {1, 1, 1, 1, 1, 1}), ":BoundingVolumeDataType:ArrayClass"},
                 });
    const Type type("BoundingVolume");
    expectTexts("BoundingVolume", {{"[0 0 0; 1 2 3]", "[ 0 0 0 ; 1 2 3 ]"}});
    // Unreadable text gives the default value here, not an error.
    EXPECT_TRUE(type->isEqual(type.fromText("not a box").get(), type->getDefaultValue()));
    EXPECT_EQ(type.toText(nullptr), "");
    EXPECT_EQ(type.toArray(nullptr), "double 0x0 []");
    EXPECT_STREQ(type.java().getJavaTypeName(), "com.quorvane.kwb.types.NVArrayRef");
}

TEST(BoundingVolume, ComparesTheCornersNotTheCentresAndWidths) {
    const Type type("BoundingVolume");
    // Both boxes reach to infinity in x, one from 0 and one from 5. Centre and width come out
    // infinite for both, so only the corners 0 and 5 tell them apart.
    const ovos::OwnedValue first = type.fromArray(mat(2, 3, {0, 0, 0, Inf, 1, 1}));
    const ovos::OwnedValue second = type.fromArray(mat(2, 3, {5, 0, 0, Inf, 1, 1}));
    EXPECT_FALSE(type->isEqual(first.get(), second.get()));
    EXPECT_EQ(type->compare(first.get(), type.fromText("[0 0 0; Inf 1 1]").get()),
              ovos::OvoOrderRelation::Equal);
}

}  // namespace
}  // namespace vytest
