/*
 * Tests the TextPosition datatype through its conversions from arrays and texts, its default value
 * and its treatment of null. Each table row pairs an input with either the description of the
 * resulting array or the id of the expected error. Accepted numbers keep their class and their
 * orientation.
 */
#include <gtest/gtest.h>

#include "vydatatypes/text/TextPosition.h"

#include "support/Types.h"

namespace vytest {
namespace {

constexpr auto size = "NORVIX:vy:shaped_arrays:TextPositionSize";
constexpr auto type = "NORVIX:vy:shaped_arrays:TextPositionType";

TEST(TextPosition, TakesTwoOrThreeNumbersAsARowOrAColumn) {
    // A null array counts as 0x0, the one empty shape that passes; 1x0 and 0x3 fail on size. The
    // char array has three elements and the cell two, both allowed counts, so only their class can
    // be the reason for the refusal. Sparse input has an error of its own, even with three
    // elements.
    expectArrays("TextPosition", {
                                     {row({1, 2}), "double 1x2 [1 2]"},
                                     {column({1, 2, 3}), "double 3x1 [1;2;3]"},
                                     {row<std::int32_t>({4, 5, 6}), "int32 1x3 [4 5 6]"},
                                     {mat<float>(2, 1, {1, 2}), "single 2x1 [1;2]"},
                                     {logical({true, false}), "logical 1x2 [1 0]"},
                                     {zeros({0, 0}), "double 0x0 []"},
                                     {nullptr, "double 0x0 []"},
                                     {row({1, 2, 3, 4}), size},
                                     {mat(2, 2, {1, 2, 3, 4}), size},
                                     {zeros({1, 0}), size},
                                     {zeros({0, 3}), size},
                                     {chars("abc"), type},
                                     {cell({scalar(1), scalar(2)}), type},
                                     {sparse(row({1, 0, 3})), "NORVIX:vy:shaped_arrays:Sparse"},
                                     {hugeSparse(), "NORVIX:vy:shaped_arrays:Sparse"},
                                 });
    // An unclosed bracket fails in the parser, while four numbers parse well and fail only on
    // size.
    expectTextsAsArrays("TextPosition", {{"[1 2 3]", "double 1x3 [1 2 3]"},
                                         {"[]", "double 0x0 []"},
                                         {"[1 2 3 4]", size},
                                         {"[1 2", "NORVIX:datatypes:ParseException"}});
    const Type position("TextPosition");
    // The default is three zeros, unlike the 0x0 array that a null input gives.
    EXPECT_EQ(position.toArray(position->getDefaultValue()), "double 1x3 [0 0 0]");
    EXPECT_EQ(position.toText(nullptr), "null");
    EXPECT_STREQ(position.java().getJavaTypeName(), "com.quorvane.vy.types.VYPoint3");
    EXPECT_TRUE(position->copy(nullptr).isNull());
}

}  // namespace
}  // namespace vytest
