/*
 * Covers the list types whose elements are keywords or line styles: what input they take, what
 * form they give back, and which error each refusal raises. Keyword arrays come back as one char
 * row or as a cell row, while NLineStyles remembers whether it was given as char or as a list. The
 * tables go through Type, and direct calls on EnumVector and NLineStyles check bounds, equality
 * and assignment.
 */
#include <gtest/gtest.h>

#include "vydatatypes/stylelist/KeywordArrays.h"
#include "vydatatypes/stylelist/NLineStyles.h"
#include "vydatatypes/stylelist/StackedPlotType.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
using Arguments = std::vector<std::string>;

TEST(KeywordArrays, TakeOneKeywordOrAVectorOfThem) {
    // Shared by the cases refused for their class or dimensions rather than for an unknown
    // keyword.
    constexpr auto shape = ":FontAngleArray:InvalidValue";
    // Blanks around a keyword and its case are ignored, and an abbreviation is completed. One
    // element gives a char row, several give a cell row even from a column. Emptiness is not
    // uniform: a 0x1 cell gives 1x0, but a 0x0 cell is refused. An empty string element is a bad
    // keyword, while an empty char array is a bad shape.
    expectArrays("FontAngleArray", {
                                       {chars(" ITAL "), "char 1x6 'italic'"},
                                       {cell(2, 1, {chars("n"), chars("obl")}),
                                        "cell 1x2 {char 1x6 'normal', char 1x7 'oblique'}"},
                                       {strings({"i"}), "char 1x6 'italic'"},
                                       {strings(0, 0, {}), "cell 1x0 {}"},
                                       {zeros({0, 1}, qaCELL_CLASS), "cell 1x0 {}"},
                                       {chars("normal italic"), ":InvalidEnumValue"},
                                       {strings({""}), ":InvalidEnumValue"},
                                       {strings({"n", missing}), ":MissingNotSupported"},
                                       {nullptr, shape},
                                       {chars(""), shape},
                                       {charMatrix({"n", "i"}), shape},
                                       {scalar(1), shape},
                                       {cell({chars("n"), nullptr}), shape},
                                       {cell({strings({"n"})}), shape},
                                       {zeros({0, 0}, qaCELL_CLASS), shape},
                                       {strings(2, 2, {"n", "n", "n", "n"}), shape},
                                   });
    expectTexts("MarkerStyleArray",
                {{"|", "|"}, {"pent", "pentagram"}, {nullptr, ":InvalidEnumValue"}});
    // Two styles have no single text, so the result is empty and not an error.
    EXPECT_EQ(Type("LineStyleArray").arrayToText(strings({"-", ":"})), "");
    // The error carries the refused text first and the list of choices second.
    EXPECT_EQ(errorOf([] { Type("FontWeightArray").fromText("heavy"); }).arguments,
              (Arguments{"heavy", "'normal' | 'bold'"}));
}

TEST(KeywordArrays, DefaultsPaddingAndBounds) {
    const std::pair<Type, const char*> defaults[] = {{"FontAngleArray", "normal"},
                                                     {"FontWeightArray", "normal"},
                                                     {"LineStyleArray", "-"},
                                                     {"MarkerStyleArray", "o"},
                                                     {"StackedPlotType", "plot"}};
    for (const auto& [type, keyword] : defaults)
        EXPECT_EQ(type.toText(type->getDefaultValue()), keyword);

    const Type type("FontWeightArray");
    EXPECT_EQ(type.possibleValues(), (Arguments{"normal", "bold"}));
    EnumVector<FontWeightConfigure> weights;
    // Growing the vector gives elements that read as kLight, and the result is not equal to the
    // type's default value.
    weights.setLength(2);
    EXPECT_EQ(weights.getStyle(1), FontWeightArrayStyle::kLight);
    EXPECT_FALSE(EnumVectorHelper<FontWeightConfigure>::isEqual(&weights, type->getDefaultValue()));
    // Index 2 is the first one past a length of 2, for reading and for writing alike.
    EXPECT_THROW(weights.getStyle(2), std::out_of_range);
    EXPECT_THROW(weights.setStyle(FontWeightArrayStyle::kBold, 2), std::out_of_range);

    // The index is valid, so the forced value 9 is stored without a throw. On the way out the
    // whole vector then gives the same array as a null value, although element 1 was not touched.
    weights.setStyle(static_cast<FontWeightArrayStyle::value>(9), 0);
    EXPECT_EQ(type.toArray(&weights), type.toArray(nullptr));
}

TEST(StackedPlotType, HasErrorsOfItsOwn) {
    // Missing strings and matrices get errors other than those of the keyword arrays above. The
    // number 112 is the character code of p, but a number in a cell is still not read as text.
    expectArrays("StackedPlotType",
                 {
                     {strings({"ST", "sc"}), "cell 1x2 {char 1x6 'stairs', char 1x7 'scatter'}"},
                     {strings({"p"}), "char 1x4 'plot'"},
                     {strings(2, 2, {"p", "p", "p", "p"}), ":NonVectorCellArray"},
                     {strings({missing}), ":StackedPlotType:InvalidValue"},
                     {strings({"p", missing}), ":StackedPlotType:InvalidValue"},
                     {cell({scalar(112)}), ":StackedPlotType:InvalidValue"},
                     {cell({chars("p"), chars("bar")}), ":InvalidString"},
                 });
    // A lone s fits both stairs and scatter, so it is refused instead of resolved to the first
    // match.
    EXPECT_EQ(errorOf([] { Type("StackedPlotType").fromText("s"); }).arguments,
              (Arguments{"s", "'plot' , 'stairs' , 'scatter'"}));
}

TEST(NLineStyles, ComeBackInTheFormTheyWereGiven) {
    // A bar splits a char row into styles, and the result is padded to the longest: -|--o gives
    // two rows of three. Inside a cell a bar is itself a style. Elements are read in order, so a
    // bad style before a number reports the style, while a good one before it reports the input.
    expectArrays("NLineStyles",
                 {
                     {chars("-|--o"), "char 2x3 ['-  ';'--o']"},
                     {strings({"-|:"}), "char 2x1 ['-';':']"},
                     {charMatrix({"-", ":x"}), "char 2x2 ['- ';':x']"},
                     {charMatrix({"-", ":"}), "char 2x1 ['-';':']"},
                     {cell({chars("-"), chars("|")}), "cell 2x1 {char 1x1 '-';char 1x1 '|'}"},
                     {strings({"-", ":"}), "cell 2x1 {char 1x1 '-';char 1x1 ':'}"},
                     {chars("-|"), ":InvalidMarkerLineStyle"},
                     {chars("ro"), ":InvalidMarkerLineStyle"},
                     {cell({chars("?"), scalar(1)}), ":InvalidMarkerLineStyle"},
                     {cell({chars("-"), scalar(1)}), ":InvalidInput"},
                     {strings({"-", missing}), ":InvalidInput"},
                     // Beyond two dimensions a char array has no rows: its transpose fails.
                     {reshaped(chars("-:"), {1, 1, 2}), "NORVIX:array:CannotTranspose"},
                     {reshaped(chars("-:-:"), {2, 1, 2}), "NORVIX:array:CannotTranspose"},
                     {nullptr, ":InvalidInput"},
                     // The class is tested before the emptiness, and the emptiness before the
                     // dimensions.
                     {row<double>({}), ":InvalidInput"},
                     {reshaped(chars(""), {1, 0, 2}), ":NotEnoughStyles"},
                     {reshaped(chars(""), {0, 0, 2}), ":NotEnoughStyles"},
                     {chars(""), ":NotEnoughStyles"},
                     {strings({missing}), ":NotEnoughStyles"},
                     {cell({}), ":NotEnoughStyles"},
                 });
    // Empty text gives the single style -, whereas an empty array in the table above is an error.
    expectTextsAsArrays("NLineStyles", {{"", "char 1x1 '-'"},
                                        {"{':','o'}", "cell 2x1 {char 1x1 ':';char 1x1 'o'}"}});

    // A row reaches the parser with its trailing blanks, up to its first NUL.
    using namespace std::string_literals;
    EXPECT_EQ(NLineStyles(charMatrix({"-", ":x"})), NLineStyles(Arguments{"- ", ":x"}));
    // The s suffix keeps the NUL and the o after it in the string; a plain literal would end at
    // the NUL and the case would test nothing. The second row is padded to three characters to
    // match the first.
    EXPECT_EQ(NLineStyles(charMatrix({"-\0o"s, ":"})), NLineStyles(Arguments{"-", ":  "}));

    NLineStyles styles(chars("-|:"));
    // Both hold - and :, but one was given as char and the other as strings, and that form takes
    // part in equality.
    EXPECT_NE(styles, NLineStyles(strings({"-", ":"})));
    const NLineStyles& same = styles;
    // Assigning through the reference makes this a self-assignment, which must leave the styles in
    // place.
    styles = same;
    EXPECT_EQ(styles, NLineStyles(Arguments{"-", ":"}));
}

}  // namespace
}  // namespace vytest
