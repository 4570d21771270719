/*
 * Checks the list of strings that stands between arrays and C strings. A list built from an array
 * remembers the form it came in, and toMatrix uses that to give back a char array or a cell
 * column; a list can also be filled by index.
 */
#include <gtest/gtest.h>

#include "vyhost/gui/NStrings.h"

#include "support/Arrays.h"
#include "support/Errors.h"

namespace {

using namespace vytest;

TEST(NStrings, ComeBackInTheFormTheyWereGiven) {
    // The length is given because the text holds a NUL: 1 + 1 + 4 + 1 = 7 bytes in UTF-8.
    const Array withNul = chars(std::string("a\0𝄞 ", 7));
    const std::pair<Array, Array> cases[] = {
        {nullptr, chars("")},
        {zeros({0, 0}), chars("")},
        {withNul, withNul},
        {charMatrix({"abc", "é"}), charMatrix({"abc", "é"})},
        {zeros({3, 0}, qaCHAR_CLASS), zeros({3, 0}, qaCHAR_CLASS)},
        {strings({"one"}), chars("one")},
        {strings({"a", missing}), cell(2, 1, {chars("a"), chars("")})},
        {zeros({1, 0}, qaCELL_CLASS), zeros({0, 0}, qaCELL_CLASS)},
        {cell({charMatrix({"a", "b"}), nullptr, chars(""), strings({"c"})}),
         cell(5, 1, {chars("a"), chars("b"), chars(""), chars(""), chars("c")})},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(describe(Array(NStrings(given.get()).toMatrix())), describe(expected)) << given;
    }
}

TEST(NStrings, RefuseWhatIsNotText) {
    for (const Array& given : {scalar(65), structure(), cell({chars("a"), cell({chars("b")})})}) {
        EXPECT_EQ(errorOf([&] { NStrings list(given.get()); }).id,
                  "NORVIX:gui_objects:ExpectedText");
    }
}

TEST(NStrings, AreFilledEntryByEntry) {
    NStrings list(2, nullptr);
    list.setStringAt(1, "é");
    // The source points into the list itself, so it must be copied before the old entry is
    // released.
    list.setStringAt(1, list[1]);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_STREQ(list[1], "é");
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_THROW(list.setStringAt(-1, "x"), std::out_of_range);

    const NStrings fromCell(cell({chars(""), chars("é")}).get());
    // An entry that was not set compares equal to an empty string, though it reads as null.
    EXPECT_EQ(list, fromCell);
    EXPECT_EQ(list.getFormat(), fromCell.getFormat());
    list.setStringAt(0, " ");
    EXPECT_NE(list, fromCell);
}

}  // namespace
