/*
 * Tests the array types that hold geometry and colours for drawing primitives, with their element
 * classes and row counts. A filled array must already have the right class, while numbers read
 * from text are converted to it. Where a table mixes a wrong shape with bad elements, it shows
 * which of the two is reported.
 */
#include <gtest/gtest.h>

#include "support/Types.h"

namespace vytest {
namespace {

TEST(PrimitiveGeometry, ElementsAreReadOnlyInTheRightShape) {
    // A row of 1, Inf and NaN reports its size, because elements are not examined in the wrong
    // shape; as a column the same values report Inf.
    expectArrays("PrimitiveVertexData",
                 {
                     {zeros({0, 0}), "single 3x0 []"},
                     {column<float>({1, INFINITY, NaN}), ":Inf"},
                     {row<float>({1, INFINITY, NaN}), ":PrimitiveVertexDataSize"},
                     {zeros({3, 1}), ":PrimitiveVertexDataType"},
                 });
    expectTextsAsArrays("PrimitiveVertexData",
                        {{"[1;2;3]", "single 3x1 [1;2;3]"}, {"[]", "single 0x0 []"}});
    // The limits -1 and 1 are themselves allowed. NaN and Inf take precedence over the range
    // error, so 2 beside NaN reports NaN.
    expectArrays("PrimitiveNormalsData",
                 {
                     {column<float>({-1, 0, 1}), "single 3x1 [-1;0;1]"},
                     {column<float>({0, 0, 2}), ":PrimitiveNormalsDataRange"},
                     {column<float>({2, NaN, 0}), ":NaN"},
                     {column<float>({0, -INFINITY, 2}), ":Inf"},
                     {scalar<float>(2), ":PrimitiveNormalsDataSize"},
                 });
    for (const std::string name : {"PrimitiveVertexIndices", "PrimitiveStripData"}) {
        expectArrays(name, {{zeros({0, 0}), "uint32 1x0 []"}, {row({1}), ':' + name + "Type"}});
        // Zero is refused as an index, while 4294967295, the largest uint32, is accepted. A column
        // containing 0 reports its size, not its range.
        expectTextsAsArrays(name, {{"[1 4294967295]", "uint32 1x2 [1 4294967295]"},
                                   {"[5 0]", ':' + name + "Range"},
                                   {"[5;0]", ':' + name + "Size"}});
    }
}

TEST(PrimitiveColors, TheLastPredicateGivesTheError) {
    // Single values are accepted as well as uint8 colours of four rows. A lone NaN reports Size,
    // whereas a NaN in a column of two reports NaN.
    expectArrays("PrimitiveColorData",
                 {
                     {zeros({0, 0}), "uint8 4x0 []"},
                     {zeros({4, 1}, qaUINT8_CLASS), "uint8 4x1 [0;0;0;0]"},
                     {scalar<float>(2), "single 1x1 [2]"},
                     {column<float>({1, 2}), "single 2x1 [1;2]"},
                     {zeros({3, 5}, qaUINT8_CLASS), ":PrimitiveColorDataType"},
                     {scalar<float>(NaN), ":PrimitiveColorDataSize"},
                     {column<float>({NaN, INFINITY}), ":NaN"},
                 });
    expectArrays("PrimitiveRGBAData", {{zeros({0, 0}), "uint8 4x0 []"},
                                       {zeros({3, 3}, qaUINT8_CLASS), ":PrimitiveRGBADataSize"},
                                       {zeros({4, 1}), ":PrimitiveRGBADataType"}});
    expectTextsAsArrays("PrimitiveRGBAScalar", {{"[1;2;3;4]", "uint8 4x1 [1;2;3;4]"},
                                                {"[1 1;2 2;3 3;4 4]", ":PrimitiveRGBAScalarSize"}});
    // Two numbers given as a column are held as a row.
    expectTextsAsArrays("PrimitiveAlignmentData", {{"[1;2]", "single 1x2 [1 2]"},
                                                   {"[1 -inf]", ":Inf"},
                                                   {"[1 nan;1 1]", ":PrimitiveAlignmentDataSize"}});
}

}  // namespace
}  // namespace vytest
