/*
 * Checks the helpers that read text from arrays and that turn string arrays into char arrays,
 * alone or inside a cell array. Results are compared through describe(), so class, shape and
 * content are checked at once.
 */
#include <gtest/gtest.h>

#include "vydatatypes/core/TextArrays.h"

#include "support/Arrays.h"
#include "support/Errors.h"

namespace vytest {
namespace {

using namespace graphics::datatype::utils;

TEST(TextArrays, ReadTheFirstTextAndRefuseAMissingOne) {
    EXPECT_EQ(getStdStringFromTextQaArray(chars("abc")), "abc");
    EXPECT_EQ(getStdStringFromTextQaArray(strings({"a", "b"})), "a");
    // An empty string array and a number both read as empty text; only a missing first string is
    // an error.
    EXPECT_EQ(getStdStringFromTextQaArray(strings(1, 0, {})), "");
    EXPECT_EQ(getStdStringFromTextQaArray(scalar(1)), "");
    EXPECT_EQ(errorOf([] {
                  getStdStringFromTextQaArray(strings({missing, "b"}));
              }).id,
              "NORVIX:string:MissingNotSupported");
}

TEST(TextArrays, TurnStringsIntoCharsOfTheSameShape) {
    EXPECT_EQ(describe(zqStringToQaArray(strings({"one"}))), "char 1x3 'one'");
    // A lone missing string becomes an empty char, but within a larger string array it becomes a
    // null cell element.
    EXPECT_EQ(describe(zqStringToQaArray(strings({missing}))), "char 0x0 ''");
    EXPECT_EQ(describe(zqStringToQaArray(strings(2, 2, {"a", missing, "c", "d"}))),
              "cell 2x2 {char 1x1 'a', null;char 1x1 'c', char 1x1 'd'}");

    // The elements are given row by row. Only strings change: a single one becomes chars, several
    // become a nested cell, and the rest stay as they are.
    const Array cells = cell(
        2, 3,
        {strings({"x"}), scalar(2), chars("y"), strings({"p", "q"}), nullptr, strings({missing})});
    EXPECT_EQ(describe(copyAndReplaceStringForCellArray(cells)),
              "cell 2x3 {char 1x1 'x', double 1x1 [2], char 1x1 'y';"
              "cell 1x2 {char 1x1 'p', char 1x1 'q'}, null, char 0x0 ''}");
    // For input that is no cell array the answer is null.
    EXPECT_EQ(copyAndReplaceStringForCellArray(scalar(1)), nullptr);
}

}  // namespace
}  // namespace vytest
