/*
 * Covers what counts as a single text, how text is read out, how it passes through the C-style
 * functions, and which arrays can become string arrays. Missing strings, empty texts and embedded
 * zeros get their own rows because each is easily mistaken for another.
 */
#include <gtest/gtest.h>

#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"

#include "support/Arrays.h"
#include "support/Errors.h"

namespace {

using namespace vytest;
using namespace Quorvane::String;

TEST(Text, IsRecognisedAndRead) {
    const struct {
        Array array;
        bool oneText, oneTextOrMissing;
        std::string text;
    } cases[] = {
        {{}, false, false, ""},
        {chars("\u00e9\U0001F600"), true, true, "\u00e9\U0001F600"},
        {chars({"a\0b", 3}), true, true, {"a\0b", 3}},
        {chars(""), true, true, ""},
        {zeros({1, 0}, qaCHAR_CLASS), true, true, ""},
        {zeros({0, 3}, qaCHAR_CLASS), false, false, ""},
        {charMatrix({"ab", "cd"}), false, false, "acbd"},
        {reshaped(chars("ab"), {1, 1, 2}), false, false, "ab"},
        {strings({"a"}), true, true, "a"},
        {strings({missing}), false, true, ""},
        {strings({"a", "b"}), false, false, ""},
        {strings({}), false, false, ""},
        {cell({chars("a")}), false, false, ""},
        {scalar(65), false, false, ""},
        {object(), false, false, ""},
    };
    for (const auto& [array, oneText, oneTextOrMissing, text] : cases) {
        SCOPED_TRACE(array);
        EXPECT_EQ(isNonMissingScalarText(array), oneText);
        EXPECT_EQ(isScalarText(array, false, true), oneTextOrMissing);
        EXPECT_EQ(matrix::get_string(array), text);
    }
    // The second argument admits a cell holding one text and the third a missing string; a cell
    // holding null is refused all the same.
    EXPECT_TRUE(isScalarText(cell({chars("a")}), true, false));
    EXPECT_FALSE(isScalarText(cell({Array()}), true, false));
}

TEST(Text, CrossesTheInterfaceAsCStrings) {
    const char* texts[] = {"\u00e9a", nullptr, "b"};
    // A null pointer becomes a blank row and shorter rows are padded. The width counts characters
    // and not bytes, so the accented letter takes one column.
    EXPECT_EQ(describe(Array(qaCreateCharMatrixFromStrings(3, texts))),
              "char 3x2 ['\u00e9a';'  ';'b ']");
    EXPECT_EQ(describe(Array(qaCreateString(nullptr))), "char 0x0 ''");
    EXPECT_EQ(describe(Array(qaCreateString_UTF16(nullptr))), "char 0x0 ''");

    char* text = qaArrayToString(Array(qaCreateString_UTF16(u"\u20ac1")));
    EXPECT_STREQ(text, "\u20ac1");
    // The returned text belongs to the caller and has to be released with qaFree.
    qaFree(text);
    EXPECT_EQ(qaArrayToString(scalar(65)), nullptr);
}

TEST(MustBeString, TakesTextsAndRefusesAllElse) {
    // Each row of a char matrix becomes one string and keeps its padding, as in "c ".
    const std::pair<Array, const char*> cases[] = {
        {chars(""), R"(string 1x1 [""])"},
        {charMatrix({"ab", "c"}), R"(string 2x1 ["ab";"c "])"},
        {strings({missing}), "string 1x1 [missing]"},
        {cell({chars("a"), chars("")}), R"(string 1x2 ["a" ""])"},
        {cell(0, 0, {}), "string 0x0 []"},
    };
    for (const auto& [array, expected] : cases) EXPECT_EQ(describe(mustBeString(array)), expected);

    // A cell is converted only if its elements are single texts, so null or a two-row char matrix
    // inside it fails.
    for (const Array& array : {scalar(1), cell({Array()}), cell({charMatrix({"a", "b"})})}) {
        EXPECT_EQ(errorOf([&] { mustBeString(array); }).id, "NORVIX:array:CannotConvert") << array;
    }
}

}  // namespace
