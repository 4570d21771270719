/*
 * Checks how cells and structures inside one another are printed, copied, changed and destroyed.
 * Small examples fix the notation first. Then chains of 200,000 containers go through the same
 * operations on a small stack, where a recursive implementation would run out of room. The
 * expected text for these chains is built by a loop as well.
 */
#include <string>

#include <gtest/gtest.h>

#include "vyhost/array/Struct.h"

#include "support/Arrays.h"
#include "support/SmallStack.h"

namespace {

using namespace vytest;
using matrix::ArrayPtr;

// Recursion with one call per level would need 200,000 nested frames, far more than a small stack
// is meant to hold.
constexpr std::size_t deep = 200'000;

/// A structure with fields "a" and "b", whose elements, in storage order, have "a" set to 1, 2...
Array numberedStructures(std::size_t rows, std::size_t columns) {
    // The order of the names gives the field numbers: "a" is 0 and "b" is 1. Field "b" is never
    // set, so it prints as null.
    const char* const names[] = {"a", "b"};
    ArrayPtr array(qaCreateStructMatrix(rows, columns, 2, names));
    // Storage runs down the columns, so in a 2x2 array the values 1 and 2 fill the first column
    // and the first printed row shows 1 and 3.
    for (std::size_t i = 0; i < rows * columns; ++i)
        qaSetFieldByNumber(array.get(), i, 0, qaCreateDoubleScalar(static_cast<double>(i + 1)));
    return array;
}

Array pagedCell() {
    // Elements 1 and 2 are the second column of the first page and the first column of the second
    // page; elements 0 and 3 stay null.
    const std::size_t dimensions[] = {1, 2, 2};
    ArrayPtr array(qaCreateCellArray(3, dimensions));
    qaSetCell(array.get(), 1, qaCreateDoubleScalar(1));
    qaSetCell(array.get(), 2, qaCreateString("p"));
    return array;
}

/// The text of `depth` containers around a scalar 1, each opened by `open`.
std::string nestedText(std::size_t depth, const std::string& open) {
    std::string text;
    for (std::size_t level = 0; level < depth; ++level) text += open;
    // Each level closes with a single brace whichever opening text was used, so depth 2 gives
    // "cell 1x1 {cell 1x1 {double 1x1 [1]}}" for cells.
    return text + "double 1x1 [1]" + std::string(depth, '}');
}

TEST(Nesting, ContainersAreDescribedRowByRowWithEachElementsFields) {
    const std::pair<Array, const char*> cases[] = {
        {cell(2, 2, {scalar(1), chars("a"), {}, cell({})}),
         "cell 2x2 {double 1x1 [1], char 1x1 'a';null, cell 1x0 {}}"},
        {pagedCell(), "cell 1x2x2 {null, double 1x1 [1]|char 1x1 'p', null}"},
        {zeros({0, 0}, qaCELL_CLASS), "cell 0x0 {}"},
        {numberedStructures(2, 2),
         "struct 2x2 {a: double 1x1 [1], b: null} {a: double 1x1 [3], b: null};"
         "{a: double 1x1 [2], b: null} {a: double 1x1 [4], b: null}"},
        {numberedStructures(1, 0), "struct 1x0"},
        {structure(), "struct 1x1 {}"},
        {cell({structure({{"a", cell({scalar(1), {}})}, {"b", chars("x")}}), scalar(2)}),
         "cell 1x2 {struct 1x1 {a: cell 1x2 {double 1x1 [1], null}, b: char 1x1 'x'}, "
         "double 1x1 [2]}"},
        {nestedCells(2, scalar(1)), "cell 1x1 {cell 1x1 {double 1x1 [1]}}"},
        {nestedStructures(2, scalar(1)), "struct 1x1 {a: struct 1x1 {a: double 1x1 [1]}}"},
    };
    for (const auto& [array, expected] : cases) EXPECT_EQ(describe(array), expected);
}

TEST(Nesting, OfAnyDepthIsCopiedDescribedAndDestroyedOnASmallStack) {
    // The arrays are created inside this function, so their destruction at the end of each round
    // also happens on the small stack.
    runOnStack(smallStack, [] {
        for (const bool fields : {false, true}) {
            SCOPED_TRACE(fields ? "structures" : "cells");
            const auto nested = fields ? nestedStructures : nestedCells;
            const Array original = nested(deep, scalar(1));
            const std::string text = nestedText(deep, fields ? "struct 1x1 {a: " : "cell 1x1 {");
            EXPECT_EQ(describe(original), text);

            const ArrayPtr copy = matrix::detail::do_deep_copy(original);
            EXPECT_EQ(describe(copy), text);
            const qaArray_tag *bottom = original, *copiedBottom = copy.get();
            // The walk down is a loop with borrowed pointers, because recursion in the test itself
            // would overflow too. Different data at the bottom shows that the copy was deep
            // through the whole chain.
            for (std::size_t level = 0; level < deep; ++level) {
                const auto inner = [&](const qaArray_tag* array) {
                    return fields ? qaGetFieldByNumber(array, 0, 0) : qaGetCell(array, 0);
                };
                bottom = inner(bottom);
                copiedBottom = inner(copiedBottom);
            }
            EXPECT_NE(qaGetData(copiedBottom), qaGetData(bottom));

            // Changing a shared-data copy leaves the original as it was.
            const ArrayPtr shared(original.copy());
            // Replacing the outermost element makes the copy drop its hold on the whole chain
            // below, which the original still needs.
            if (fields) {
                qaSetFieldByNumber(shared.get(), 0, 0, nullptr);
            } else {
                qaSetCell(shared.get(), 0, nullptr);
            }
            EXPECT_EQ(describe(shared), fields ? "struct 1x1 {a: null}" : "cell 1x1 {null}");
            // The length is enough to show that the chain is still whole, as losing a level would
            // shorten the text.
            EXPECT_EQ(describe(original).size(), text.size());
        }
    });
}

}  // namespace
