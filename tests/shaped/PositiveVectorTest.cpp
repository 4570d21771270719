/*
 * Tests vectors whose elements must be above zero, with one type that also allows NaN, and checks
 * that a column is held as a row.
 */
#include <gtest/gtest.h>

#include "support/Types.h"

namespace vytest {
namespace {

TEST(PositiveVectors, AreScannedWhateverTheirShapeAndHeldAsRows) {
    // Elements are judged even when the shape is wrong, and their error wins: a 2x2 array of 1 to
    // 4 reports Size, but with -4 in place of 4 it reports Predicate.
    expectArrays("PositiveVectorData",
                 {
                     {column({1, Inf}), "double 1x2 [1 Inf]"},
                     {zeros({0, 0}, qaINT8_CLASS), "int8 1x0 []"},
                     {sparse(column({1, 2})), "double 1x2 [1 2]"},
                     {sparse(row({1, 0})), ":PositiveVectorDataPredicate"},
                     {hugeSparse(), ":PositiveVectorDataPredicate"},
                     {row({1, NaN}), ":PositiveVectorDataPredicate"},
                     {row<std::uint8_t>({5, 0}), ":PositiveVectorDataPredicate"},
                     {mat(2, 2, {1, 2, 3, 4}), ":PositiveVectorDataSize"},
                     {mat(2, 2, {1, 2, 3, -4}), ":PositiveVectorDataPredicate"},
                     {logical({true}), ":PositiveVectorDataType"},
                 });
    expectArrays("PositiveOrNanVectorData",
                 {{row({NaN, 1}), "double 1x2 [NaN 1]"},
                  {row({NaN, -0.0}), ":PositiveOrNanVectorDataPredicate"}});
}

TEST(PositiveVectors, OneBadElementIsFoundAnywhereInALongVector) {
    const Type type("PositiveVectorData");
    // Places on both sides of 256 and 512 would expose a scan that loses an element at such a
    // block edge. Places below 600 use the short vector, so 599 and 599999 are each the last
    // element.
    for (const std::size_t place : {0, 255, 256, 511, 512, 599, 400'000, 599'999}) {
        std::vector<double> values(place < 600 ? 600 : 600'000, 1);
        values[place] = 0;
        EXPECT_EQ(errorOf([&] { type.fromArray(row(values)); }).id,
                  "NORVIX:vy:shaped_arrays:PositiveVectorDataPredicate")
            << place;
    }
}

}  // namespace
}  // namespace vytest
