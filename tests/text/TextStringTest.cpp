/*
 * Tests the family of text datatypes: TextString, which stores texts as a char matrix or a cell
 * column, and NumericOrString, UINumericOrString, UIStrings and UIChar, which differ in how they
 * treat numbers, line feeds and length. Tables run arrays through a datatype and compare a
 * description of the result or an error id. Further tests call constructors, storage conversions
 * and delimiter methods directly, since these can behave differently from the conversion through
 * the datatype. Several inputs are huge or deeply nested, to show that reading them needs neither
 * memory for each row nor stack for each level.
 */
#include <gtest/gtest.h>

#include "vydatatypes/text/NumericOrString.h"
#include "vydatatypes/text/TextString.h"
#include "vydatatypes/text/UIText.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/objects/Categorical.h"

#include "support/SmallStack.h"
#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
using Texts16 = std::vector<std::u16string>;

// These are only the ends of error ids, because the beginnings differ: the tests that compare
// whole ids show NORVIX:vy:datatypes for NumericOrString and NORVIX:graphics:datatype for UIChar.
constexpr auto textClass = ":TextStringDataType:ArrayClass";
constexpr auto shape = ":TextStringDataType:IncorrectShape";
constexpr auto badCell = ":TextStringDataType:InvalidCellArray";
constexpr auto inputClass = ":NumericOrStringDataType:ArrayClass";
constexpr auto inputCell = ":NumericOrStringDataType:InvalidCellArray";
constexpr auto noNumbers = ":UIStringsDataType:NoNumericValue";
constexpr auto mustBeChar = ":UICharDataType:mustBeChar";

// Makes a 1-by-n array with one element for each entry; an entry without a text becomes nullopt.
Array categorical(const Texts& categories) {
    std::vector<Quorvane::String::Element> elements;
    for (const auto& text : categories) {
        elements.push_back(text ? std::optional(rq::i18n::to_ustring(*text)) : std::nullopt);
    }
    return vyhost::createCategoricalArray({1, categories.size()}, elements);
}

TEST(TextString, HoldsACharMatrixOrACellColumn) {
    // Char rows are padded with blanks to the longest, so "ab" and "c" make a 2x2 matrix. A char
    // array with three dimensions passes only when it is empty, and then becomes 0x0. An empty
    // cell keeps its shape, 0x5 here, and a null element of a cell column stays null.
    expectArrays("TextString", {
                                   {charMatrix({"ab", "c"}), "char 2x2 ['ab';'c ']"},
                                   {zeros({0, 3, 2}, qaCHAR_CLASS), "char 0x0 ''"},
                                   {cell(2, 1, {chars("Grüße"), chars("x")}),
                                    "cell 2x1 {char 1x5 'Grüße';char 1x1 'x'}"},
                                   {cell(3, 1, {chars("a"), nullptr, chars("b")}),
                                    "cell 3x1 {char 1x1 'a';null;char 1x1 'b'}"},
                                   {zeros({0, 5}, qaCELL_CLASS), "cell 0x5 {}"},
                                   {nullptr, "char 0x0 ''"},
                                   {zeros({2, 3, 2}, qaCHAR_CLASS), shape},
                                   {cell({chars("a"), chars("b")}), shape},
                                   {cell(2, 1, {chars("a"), scalar(1)}), badCell},
                                   {logical({true}), textClass},
                                   {scalar(1), textClass},
                                   {hugeSparse(), textClass},
                               });
    expectTexts("TextString", {{"x", "null"}, {"", "null"}});
    EXPECT_THROW(TextString(Array(scalar(2)).get()), std::exception);
}

TEST(TextString, ReadsTextsAndSwitchesStorage) {
    // Each row counts as one text, even without columns: 3x0 chars give three empty texts, 0x0
    // chars none, and a 1x0 cell one.
    EXPECT_EQ(TextString(Array(zeros({3, 0}, qaCHAR_CLASS)).get()).getUString(), Texts16(3));
    EXPECT_EQ(TextString(Array(zeros({0, 0}, qaCHAR_CLASS)).get()).getUString(), Texts16{});
    EXPECT_EQ(TextString(Array(zeros({1, 0}, qaCELL_CLASS)).get()).getUString(), Texts16{u""});
    EXPECT_TRUE(TextString(Array(zeros({3, 0}, qaCHAR_CLASS)).get()).getUTF16String().empty());
    EXPECT_EQ(TextString(Array(cell(2, 1, {chars("a"), nullptr})).get()).getUString(),
              (Texts16{u"a", u""}));

    // Going to cells strips trailing blanks and tabs, and going back pads only to the longest text
    // left. The 2x3 matrix therefore returns as 2x2.
    TextString padded(Array(charMatrix({"ab ", "c\t\t"})).get());
    padded.convertStorageFromCharToCell();
    EXPECT_EQ(describe(padded.getPtr()), "cell 2x1 {char 1x2 'ab';char 1x1 'c'}");
    padded.convertStorageFromCellToChar();
    EXPECT_EQ(describe(padded.getPtr()), "char 2x2 ['ab';'c ']");

    // Beside "x" the empty text becomes a row of one blank, so the matrix no longer tells the two
    // apart.
    TextString withEmpty(Array(cell(2, 1, {chars("x"), chars("")})).get());
    withEmpty.convertStorageFromCellToChar();
    EXPECT_EQ(describe(withEmpty.getPtr()), "char 2x1 ['x';' ']");

    // Equality looks at the texts and not at the storage that holds them.
    EXPECT_EQ(TextString(Array(charMatrix({"a", "b"})).get()),
              TextString(Array(cell(2, 1, {chars("a"), chars("b")})).get()));
    TextString self("keep");
    // Assigning a value to itself must leave its text intact.
    const TextString& same = self;
    self = same;
    EXPECT_EQ(self.getUString(), Texts16{u"keep"});

    const Type type("TextString");
    // Copying null gives a value equal to the default, not a null one.
    const ovos::OwnedValue copied(type.get(), type->copy(nullptr));
    EXPECT_TRUE(type->isEqual(copied.get(), type->getDefaultValue()));
    EXPECT_TRUE(type->isEqual(nullptr, nullptr));
    EXPECT_FALSE(type->isEqual(type->getDefaultValue(), nullptr));
}

/// An array set without a check may nest cells: their texts are read in order, at any depth.
TEST(TextString, ReadsTheTextsOfNestedCells) {
    TextString nested;
    // The 2x2 char matrix inside gives two texts and keeps its padding, hence "d " with a blank.
    // The null element counts as an empty text, which makes five in all.
    nested.setPtr(Array(
        cell(3, 1, {cell(2, 1, {chars("a"), charMatrix({"bc", "d"})}), nullptr, chars("e")})));
    EXPECT_EQ(nested.getUString(), (Texts16{u"a", u"bc", u"d ", u"", u"e"}));

    // With 200,000 levels on a small stack, a reader that called itself once for each level would
    // overflow.
    runOnStack(smallStack, [] {
        TextString deep;
        deep.setPtr(nestedCells(200'000, chars("f")));
        EXPECT_EQ(deep.getUString(), Texts16{u"f"});
    });
}

TEST(NumericOrString, KeepsNumbersAndTextsAsText) {
    // Each number of a vector becomes a row, padded to the longest: 1e+08 makes all three rows 5
    // wide. A 2x2 matrix gives an empty text, and a complex number only its real part. A line feed
    // at the end adds an empty last text. Numbers inside a cell spread out, so a cell of [1 2] and
    // "x" gives three texts. The empty logical array, which TextArrayCheck accepts, is refused
    // with TextString's id.
    expectArrays(
        "NumericOrString",
        {
            {scalar(5), "char 1x1 '5'"},
            {row({1, 2.5, 1e8}), "char 3x5 ['1    ';'2.5  ';'1e+08']"},
            {row({Inf, -Inf, NaN}), "char 3x4 ['Inf ';'-Inf';'NaN ']"},
            {mat(2, 2, {1, 2, 3, 4}), "char 0x0 ''"},
            {sparse(row({0, 3})), "char 2x1 ['0';'3']"},
            {complex({{1, 2}}), "char 1x1 '1'"},
            {hugeSparse(), "char 0x0 ''"},
            {hugeSparse(1'000'000'000'000, 1), "(Out of memory.)"},
            {chars("a\nb"), "cell 2x1 {char 1x1 'a';char 1x1 'b'}"},
            {chars("end\n"), "cell 2x1 {char 1x3 'end';char 0x0 ''}"},
            {cell({chars("x"), scalar(7), nullptr}),
             "cell 3x1 {char 1x1 'x';char 1x1 '7';char 0x0 ''}"},
            {cell({row({1, 2}), chars("x")}), "cell 3x1 {char 1x1 '1';char 1x1 '2';char 1x1 'x'}"},
            {cell({chars("a"), chars("b"), chars("c")}),
             "cell 3x1 {char 1x1 'a';char 1x1 'b';char 1x1 'c'}"},
            {strings({"só"}), "char 1x2 'só'"},
            {strings({"a", "b"}), "cell 2x1 {char 1x1 'a';char 1x1 'b'}"},
            {categorical({"low", "high"}), "cell 2x1 {char 1x3 'low';char 1x4 'high'}"},
            {cell({cell({})}), inputCell},
            {cell({logical({true})}), inputCell},
            {structure(), inputClass},
            {zeros({0, 0}, qaLOGICAL_CLASS), textClass},
        });
    // A value made from text keeps its line feed, while the same characters given as an array are
    // split into two cells.
    expectTextsAsArrays("NumericOrString", {{"a\nb", "char 1x3 'a\nb'"}, {"", "char 0x0 ''"}});
    // The cast picks the constructor that takes an array; a bare nullptr would not say which
    // pointer type is meant.
    EXPECT_EQ(errorOf([] { NumericOrString(static_cast<const qaArray_tag*>(nullptr)); }).id,
              "NORVIX:vy:datatypes:NumericOrStringDataType:ArrayClass");
}

TEST(NumericOrString, ReadsBackInTheFormItWasGiven) {
    const Type type("NumericOrString");
    // The value remembers that it was given as a cell. Although its storage is now char, it reads
    // back as a cell column, without the blank after "a".
    NumericOrString column(Array(cell({chars("a "), chars("bc")})).get());
    EXPECT_FALSE(column.getOriginalCharArrayState());
    column.convertStorageFromCellToChar();
    EXPECT_EQ(type.toArray(&column), "cell 2x1 {char 1x1 'a';char 1x2 'bc'}");

    // The reverse case: the storage is a cell, but the state says char, so a char array comes
    // back.
    NumericOrString rows(Array(chars("x")).get());
    rows.convertStorageFromCharToCell();
    rows.setOriginalCharArrayState(true);
    EXPECT_EQ(type.toArray(&rows), "char 1x1 'x'");

    // Equal texts are not enough here, unlike for TextString: a char matrix and a cell with the
    // same texts differ.
    const NumericOrString chars2(Array(charMatrix({"a", "b"})).get());
    const NumericOrString cells2(Array(cell({chars("a"), chars("b")})).get());
    EXPECT_NE(chars2, cells2);
    EXPECT_EQ(cells2, NumericOrString(Array(cell({chars("a"), chars("b")})).get()));
    EXPECT_EQ(type.toArray(nullptr), "char 0x0 ''");
}

TEST(UINumericOrString, NormalisesWithoutSplitting) {
    // Numbers and strings become text as for NumericOrString, but a line feed stays inside its
    // text until applyLineFeedDelimiter is called. A missing string becomes an empty text. A null
    // array converts to an empty char array through the datatype, whereas the constructor below
    // throws on a null pointer.
    expectArrays("UINumericOrString", {
                                          {row({1, 2.5, NaN}), "char 3x3 ['1  ';'2.5';'NaN']"},
                                          {mat(2, 2, {1, 2, 3, 4}), "char 0x0 ''"},
                                          {cell({chars("ab"), scalar(7), strings({"cd"})}),
                                           "cell 3x1 {char 1x2 'ab';char 1x1 '7';char 1x2 'cd'}"},
                                          {strings({"a", missing, "c"}),
                                           "cell 3x1 {char 1x1 'a';char 0x0 '';char 1x1 'c'}"},
                                          {chars("a\nb"), "char 1x3 'a\nb'"},
                                          {cell({structure()}), inputCell},
                                          {structure(), inputClass},
                                          {nullptr, "char 0x0 ''"},
                                      });
    EXPECT_EQ(errorOf([] { UINumericOrString(static_cast<const qaArray_tag*>(nullptr)); }).id,
              "NORVIX:vy:datatypes:NumericOrStringDataType:ArrayClass");
    // Single and double quotes both work, and the elements form a column although a comma
    // separates them.
    EXPECT_EQ(Type("UINumericOrString").textToArray("{'a', \"b\"}"),
              "cell 2x1 {char 1x1 'a';char 1x1 'b'}");
}

/// A line feed splits the text wherever it stands among many characters; a character whose code
/// merely holds a line feed's byte does not.
TEST(NumericOrString, FindsALineFeedAnywhereInALongText) {
    const Type type("NumericOrString");
    // The text is read 32 characters a round, in four vectors of 8, and what is left one by one.
    // The first and last characters of each vector of the first round show a vector read from the
    // wrong place; one character of each vector of the second round, a vector whose place does
    // not move on with the round; the ends of the 16 left, where their reading starts and stops.
    constexpr std::size_t feeds[] = {0, 7, 8, 15, 16, 23, 24, 31, 36, 44, 52, 60, 64, 79};
    // The 80 characters make two full rounds, positions 0 to 63, and leave 64 to 79 to be read one
    // by one.
    for (const std::size_t at : feeds) {
        std::string text(80, 'x');
        text[at] = '\n';
        EXPECT_TRUE(type.arrayToArray(chars(text)).starts_with("cell 2x1")) << at;
    }
    // Without a feed the text stays one char row, so the splits above come from the feed alone.
    EXPECT_TRUE(type.arrayToArray(chars(std::string(80, 'x'))).starts_with("char 1x80"));
    std::string gurmukhi;
    // Both bytes of U+0A0A equal a line feed's code, so a search by bytes instead of whole
    // characters would split here.
    for (int i = 0; i < 80; ++i) gurmukhi += "\u0A0A";
    EXPECT_TRUE(type.arrayToArray(chars(gurmukhi)).starts_with("char 1x80"));
}

TEST(UINumericOrString, SplitsInPlace) {
    // Char storage stays char after the split. The empty text between the two feeds becomes a
    // blank row, as all rows need the same width.
    UINumericOrString rows(Array(chars(std::string("a\n\nb"))).get());
    rows.applyLineFeedDelimiter();
    EXPECT_EQ(describe(rows.getPtr()), "char 3x1 ['a';' ';'b']");

    // The parts of a split cell take its place before the next one: x and y come before z, and two
    // cells become three.
    UINumericOrString cells(Array(cell(2, 1, {chars("x\ny"), chars("z")})).get());
    cells.applyLineFeedDelimiter();
    EXPECT_EQ(describe(cells.getPtr()), "cell 3x1 {char 1x1 'x';char 1x1 'y';char 1x1 'z'}");

    UINumericOrString piped(Array(chars("one|two")).get());
    piped.applyPipeDelimiter();
    EXPECT_EQ(describe(piped.getPtr()), "char 2x3 ['one';'two']");

    UINumericOrString pipedCells(Array(cell(2, 1, {chars("a|b"), chars("cd")})).get());
    pipedCells.applyPipeDelimiter();
    EXPECT_EQ(describe(pipedCells.getPtr()), "cell 3x1 {char 1x1 'a';char 1x1 'b';char 1x2 'cd'}");
    EXPECT_EQ(pipedCells.getNumStrings(), 3);

    UIStrings strings(Array(chars("p|q")).get());
    strings.applyPipeDelimiter();
    EXPECT_EQ(strings.getNumStrings(), 2);

    EXPECT_NE(UINumericOrString(Array(charMatrix({"a", "b"})).get()),
              UINumericOrString(Array(cell(2, 1, {chars("a"), chars("b")})).get()));
}

/// The comparison reads the texts of both values; an empty cell of any height holds one empty
/// text, and reading it takes no memory for each of its rows.
TEST(UINumericOrString, ComparesTheTexts) {
    const Type type("UINumericOrString");
    // The values from fromArray are temporaries that live until the whole return expression is
    // done, so the pointers passed to isEqual stay valid.
    const auto equal = [&](const Array& one, const Array& other) {
        return type->isEqual(type.fromArray(one).get(), type.fromArray(other).get());
    };
    const Array rows = row({1, 25});
    const Array column = cell(2, 1, {chars("1"), chars("25")});
    // A trillion rows without columns hold no elements, so the array itself is cheap, but a list
    // with a text for each row would not be.
    const Array tallEmpty = zeros({1'000'000'000'000, 0}, qaCELL_CLASS);
    EXPECT_TRUE(equal(rows, Array(charMatrix({"1", "25"}))));
    EXPECT_FALSE(equal(rows, row({1, 26})));
    // A cell row equals the column with the same texts, because the value stores both as a column.
    EXPECT_TRUE(equal(column, Array(cell({chars("1"), chars("25")}))));
    EXPECT_FALSE(equal(column, Array(cell(2, 1, {chars("1"), chars("2")}))));
    EXPECT_TRUE(equal(tallEmpty, tallEmpty));
    EXPECT_TRUE(equal(tallEmpty, Array(zeros({1, 0}, qaCELL_CLASS))));
    // A 0x0 cell has no row at all, so it differs from one that holds an empty text.
    EXPECT_FALSE(equal(tallEmpty, Array(zeros({0, 0}, qaCELL_CLASS))));
}

TEST(UIStrings, RefusesNumbers) {
    // Numeric arrays are refused even when empty or sparse, and so is the cell column of a number
    // and a char array. The cell of a number and a string passes, and its number becomes the text
    // "1".
    expectArrays(
        "UIStrings",
        {
            {scalar(3), noNumbers},
            {zeros({0, 0}), noNumbers},
            {hugeSparse(1'000'000'000'000, 1, {{0, 0, 1}}), noNumbers},
            {cell(2, 1, {scalar(1), chars("a")}), noNumbers},
            {cell({scalar(1), strings({"b"})}), "cell 2x1 {char 1x1 '1';char 1x1 'b'}"},
            {cell({chars("a"), chars("b")}), "cell 2x1 {char 1x1 'a';char 1x1 'b'}"},
            {strings({"a", "b", "ç"}), "cell 3x1 {char 1x1 'a';char 1x1 'b';char 1x1 'ç'}"},
        });
    // An empty string gives a 1x0 array, one row without characters, rather than 0x0.
    EXPECT_EQ(describe(UIStrings(std::u16string()).getPtr()), "char 1x0 ''");
    EXPECT_EQ(Type("UIStrings").toText(Type("UIStrings")->getDefaultValue()), "null");
}

TEST(UIChar, TakesOneCharacterFromAnArray) {
    // Characters are counted, not the bytes of the source text: "é" takes two bytes in UTF-8 and
    // still passes as one.
    expectArrays("UIChar", {
                               {chars("x"), "char 1x1 'x'"},
                               {chars("é"), "char 1x1 'é'"},
                               {chars("xy"), mustBeChar},
                               {chars(""), mustBeChar},
                               {scalar(5), mustBeChar},
                           });
    // The limit of one character belongs to the conversion through the datatype; the constructor
    // takes all five, and so does the conversion from text below.
    EXPECT_EQ(describe(UIChar(Array(chars("hello")).get()).getPtr()), "char 1x5 'hello'");
    // The constructor does refuse numbers, and for the sparse column it must do so without
    // expanding a trillion rows.
    for (const Array& numbers : {scalar(5), hugeSparse(1'000'000'000'000, 1, {{0, 0, 1}})}) {
        EXPECT_EQ(errorOf([&] { UIChar{numbers.get()}; }).id,
                  "NORVIX:graphics:datatype:UICharDataType:mustBeChar");
    }
    EXPECT_EQ(Type("UIChar").textToArray("hello"), "char 1x5 'hello'");
    EXPECT_STREQ(Type("UIChar").java().getJavaTypeName(), "com.quorvane.kwb.types.NVArrayRef");
}

}  // namespace
}  // namespace vytest
