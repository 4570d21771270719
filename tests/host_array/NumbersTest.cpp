/*
 * Covers sparse storage, reading an array as a single number, conversion between classes and
 * transposition. Most cases compare a printed result, but the sparse tests also look at the stored
 * values, row indices and column offsets, because two different layouts could print the same.
 */
#include <gtest/gtest.h>

#include "support/Arrays.h"
#include "support/Errors.h"

namespace {

using namespace vytest;

TEST(Sparse, StoresCompressedColumnsWithoutZerosOrDuplicates) {
    // The triplets are row, column and value, in no particular order. Those at (1,0) add up to 1 +
    // 2 = 3, and those at (1,1) cancel to 0 and are dropped, which leaves three elements sorted by
    // column and then by row.
    const Array array =
        hugeSparse(3, 4, {{2, 2, 5}, {1, 0, 1}, {0, 2, 4}, {1, 0, 2}, {1, 1, 7}, {1, 1, -7}});
    ASSERT_EQ(qaGetNumberOfStoredElements(array), 3u);
    const auto* values = static_cast<const double*>(qaGetData(array));
    EXPECT_EQ(std::vector(values, values + 3), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(std::vector(qaGetIr(array), qaGetIr(array) + 3), (std::vector<std::size_t>{1, 0, 2}));
    // Column j owns the stored elements from offset j up to offset j + 1, so four columns need
    // five offsets. The repeated 1 marks column 1 as empty, and the last offset is the total
    // count.
    EXPECT_EQ(std::vector(qaGetJc(array), qaGetJc(array) + 5),
              (std::vector<std::size_t>{0, 1, 1, 3, 3}));
}

TEST(Sparse, HasDataEvenWhenAllZeroOrEmpty) {
    // This differs from full arrays, where no elements means a null pointer, so for sparse arrays
    // the pointer says nothing about emptiness.
    EXPECT_NE(qaGetData(hugeSparse()), nullptr);
    EXPECT_NE(qaGetData(hugeSparse(0, 0)), nullptr);
    EXPECT_EQ(qaGetNumberOfElements(hugeSparse()), 1'000'000'000'000u);
}

TEST(Sparse, KeepsItsElementsWhenReshaped) {
    const Array original = sparse(column({0, 1, 0, 2}));
    const matrix::ArrayPtr copy(original.copy());
    // Between the two calls the shape is 1x1, which has no place for the stored rows 1 and 3, yet
    // they must reappear as columns 1 and 3. The offsets have to be rebuilt for four columns
    // without touching those of the original.
    qaSetM(copy.get(), 1);
    qaSetN(copy.get(), 4);
    EXPECT_EQ(describe(copy), "sparse double 1x4 [0 1 0 2]");
    EXPECT_EQ(qaGetJc(copy.get())[4], 2u);
    EXPECT_EQ(describe(original), "sparse double 4x1 [0;1;0;2]");
}

TEST(Scalar, IsTheRealPartOfTheFirstElement) {
    const struct {
        Array array;
        double value;
        bool isRealScalar;
    } cases[] = {
        {scalar<std::int8_t>(-3), -3, true},
        {row<float>({0.5, 1}), 0.5, false},
        {complex({{2, 3}}), 2, false},
        {logical({true}), 1, false},
        {chars("A"), 65, false},
        {sparse(scalar(0)), 0, true},
        {sparse(column({0, 5})), 0, false},
        {sparse(row({0, 5})), 0, false},
        {sparse(row({4, 5})), 4, false},
        {hugeSparse(0, 0), 0, false},
        {zeros({0, 0}), 0, false},
        {cell({scalar(1)}), 0, false},
    };
    for (const auto& [array, value, isRealScalar] : cases) {
        EXPECT_EQ(qaGetScalar(array), value) << array;
        EXPECT_EQ(qaIsRealScalar(array), isRealScalar) << array;
    }
}

TEST(MustBe, RoundsSaturatesAndAsksObjects) {
    const struct {
        Array array;
        qaClassID classId;
        const char* expected;
    } cases[] = {
        {row({2.5, -2.5, 127.5, -Inf, NaN}), qaINT8_CLASS, "int8 1x5 [3 -3 127 -128 0]"},
        {row({0x1p63, -0x1p63}), qaINT64_CLASS,
         "int64 1x2 [9223372036854775807 -9223372036854775808]"},
        {row({0x1p64, -0.6}), qaUINT64_CLASS, "uint64 1x2 [18446744073709551615 0]"},
        {row<std::int64_t>({-1, INT64_MAX - 1}), qaUINT64_CLASS,
         "uint64 1x2 [0 9223372036854775806]"},
        {scalar<std::uint32_t>(UINT32_MAX), qaINT32_CLASS, "int32 1x1 [2147483647]"},
        {scalar(1e300), qaSINGLE_CLASS, "single 1x1 [Inf]"},
        {complex({{1, 2}, {3, -4}}), qaINT16_CLASS, "complex int16 1x2 [1+2i 3-4i]"},
        {sparse(logical({false, true})), qaDOUBLE_CLASS, "double 1x2 [0 1]"},
        {chars("A\u20ac"), qaUINT8_CLASS, "uint8 1x2 [65 255]"},
        {zeros({0, 2, 3}, qaINT8_CLASS), qaDOUBLE_CLASS, "double 0x2x3 []"},
        {object(row({1, 2}), qaOPAQUE_CLASS), qaDOUBLE_CLASS, "double 1x2 [1 2]"},
    };
    for (const auto& [array, classId, expected] : cases) {
        EXPECT_EQ(describe(cast(array, classId)), expected);
    }
}

TEST(MustBe, RefusesWhatHasNoNumbers) {
    // An object may be converted through what it holds, but one holding a cell still offers no
    // numbers and is refused like the rest.
    for (const Array& array : {object(), object(cell({})), strings({"1"}), cell({scalar(1)}),
                               structure(), functionHandle("@f")}) {
        const Error error = errorOf([&] { cast(array, qaDOUBLE_CLASS); });
        EXPECT_EQ(error.id, "NORVIX:array:CannotConvert") << array;
        // The error carries the source and target class names, in that order, for its message.
        EXPECT_EQ(error.arguments, (std::vector<std::string>{qaGetClassName(array), "double"}));
    }
}

TEST(Transpose, SwapsRowsAndColumns) {
    // Complex values are not conjugated, so 1+2i keeps its sign. In the large sparse case the
    // element at (7,1) moves to (1,7).
    const std::pair<Array, const char*> cases[] = {
        {charMatrix({"abc", "def"}), "char 3x2 ['ad';'be';'cf']"},
        {complex({{1, 2}, {3, 4}}), "complex double 2x1 [1+2i;3+4i]"},
        {sparse(mat<bool>(2, 3, {0, 1, 1, 1, 0, 0})), "sparse logical 3x2 [0 1;1 0;1 0]"},
        {hugeSparse(2000, 3, {{7, 1, 5}}), "sparse double 3x2000 [(1,7)=5]"},
        {zeros({0, 3}), "double 3x0 []"},
    };
    for (const auto& [array, expected] : cases)
        EXPECT_EQ(describe(Array(qaTranspose(array))), expected);
}

}  // namespace
