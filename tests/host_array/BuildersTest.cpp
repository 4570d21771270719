/*
 * Builds one array of each kind with the test helpers and compares its printed form. The other
 * tests state their expectations in this notation, so an error in a builder or in describe should
 * show up here first.
 */
#include <gtest/gtest.h>

#include "support/Arrays.h"

namespace {

using namespace vytest;

TEST(Arrays, OfEveryClassAreBuiltAndReadBack) {
    // In the printed form ';' ends a row and '|' a page. The mat helper takes values row by row,
    // while reshaped keeps storage order, which runs down the columns: 1 to 8 as 2x2x2 prints as
    // [1 3;2 4|5 7;6 8]. Characters are UTF-16 units, so an accented letter plus an emoji makes 1
    // + 2 = 3. The 2000x9 sparse array is printed as its stored elements with zero-based
    // positions.
    const std::pair<Array, const char*> cases[] = {
        {{}, "null"},
        {zeros({0, 0}), "double 0x0 []"},
        {zeros({2, 1, 1, 1}, qaINT16_CLASS), "int16 2x1 [0;0]"},
        {zeros({2}, qaCELL_CLASS), "cell 2x1 {null;null}"},
        {row({}), "double 1x0 []"},
        {row({0.1, NaN, -Inf}), "double 1x3 [0.1 NaN -Inf]"},
        {column<float>({0.1f, 2}), "single 2x1 [0.1;2]"},
        {scalar<std::uint64_t>(UINT64_MAX), "uint64 1x1 [18446744073709551615]"},
        {mat<std::uint8_t>(2, 3, {1, 2, 3, 4, 5, 6}), "uint8 2x3 [1 2 3;4 5 6]"},
        {reshaped(row({1, 2, 3, 4, 5, 6, 7, 8}), {2, 2, 2}), "double 2x2x2 [1 3;2 4|5 7;6 8]"},
        {logical({true, false}), "logical 1x2 [1 0]"},
        {complex({{1, 2}}), "complex double 1x1 [1+2i]"},
        {sparse(mat(2, 2, {0, 1, 2, 0})), "sparse double 2x2 [0 1;2 0]"},
        {sparse(complex({{0, -2}, {0, 0}})), "sparse complex double 1x2 [0-2i 0+0i]"},
        {sparse(logical({false, true})), "sparse logical 1x2 [0 1]"},
        {hugeSparse(2000, 9, {{4, 8, 1.5}}), "sparse double 2000x9 [(4,8)=1.5]"},
        {chars(""), "char 0x0 ''"},
        {chars("\u00e9\U0001F600"), "char 1x3 '\u00e9\U0001F600'"},
        {charMatrix({"ab", "c"}), "char 2x2 ['ab';'c ']"},
        {strings({"a", "b"}), R"(string 1x2 ["a" "b"])"},
        {strings(2, 2, {"a", missing, "", "d"}), R"(string 2x2 ["a" missing;"" "d"])"},
        {cell({{}, cell({chars("a")})}), "cell 1x2 {null, cell 1x1 {char 1x1 'a'}}"},
        {structure({{"a", scalar(1)}, {"b", {}}}), "struct 1x1 {a: double 1x1 [1], b: null}"},
        {object(), "TestObject 1x1"},
        {functionHandle("@f"), "function_handle 1x1 @f"},
    };
    for (const auto& [array, expected] : cases) EXPECT_EQ(describe(array), expected);
}

}  // namespace
