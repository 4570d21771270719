/*
 * Checks what the string types accept, refuse and give back, through host arrays and through text.
 * Most tests begin with tables whose rows pair an input with either what comes out again or the
 * identifier of the error. They then use a `Type` directly for what a table cannot show: the
 * default, null values, copies and equality.
 */
#include <gtest/gtest.h>

#include "vydatatypes/text/StringTypes.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Memory.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

// PrintfFormat refuses an array of the wrong class with this identifier too, although it names the
// other type.
constexpr auto arrayClass = "NORVIX:datatypes:UTF16StringDataType:ArrayClass";
constexpr auto invalidFormat = "NORVIX:datatypes:PrintfFormatDataType:InvalidFormat";
// FontName raises this one identifier for each array it refuses; only the error's key tells the
// reasons apart.
constexpr auto conversionError = "NORVIX:class:NORVIXConversionError";

TEST(UTF16String, TakesOneTextAndKeepsEveryCharacter) {
    // Sizes count characters, not bytes: "Grüße ∑" is 1x7. A null array is read as empty text,
    // while a missing string, a second row or a cell around the text is refused.
    expectArrays("UTF16String", {
                                    {chars("abc"), "char 1x3 'abc'"},
                                    {strings({"Grüße ∑"}), "char 1x7 'Grüße ∑'"},
                                    {chars(""), "char 0x0 ''"},
                                    {nullptr, "char 0x0 ''"},
                                    {scalar(3), arrayClass},
                                    {charMatrix({"a", "b"}), arrayClass},
                                    {strings({missing}), arrayClass},
                                    {cell({chars("a")}), arrayClass},
                                });
    // Empty text goes in without an error but comes out as null text, just as null does.
    expectTexts("UTF16String", {{"Grüße", "Grüße"}, {"", "null"}, {nullptr, "null"}});

    const Type type("UTF16String");
    // The length is given because a string built from the pointer alone would end at the NUL and
    // hold one character instead of three.
    const Array withNul(matrix::create(std::u16string(u"a\0b", 3)));
    const ovos::OwnedValue value = type.fromArray(withNul);
    EXPECT_EQ(value.get().as<const gui_objects::UTF16String>()->length(), 3u);
    EXPECT_EQ(type.toArray(value.get()), describe(withNul.get()));
    const ovos::OwnedValue copied(type.get(), type->copy(type->getDefaultValue()));
    EXPECT_TRUE(type->isEqual(type->getDefaultValue(), copied.get()));
    EXPECT_TRUE(type->copy(nullptr).isNull());
    // Null can be compared: against the default it gives another relation than against null, which
    // counts as equal to it.
    EXPECT_EQ(type->compare(nullptr, type->getDefaultValue()), ovos::OvoOrderRelation{2});
    EXPECT_EQ(type->compare(nullptr, nullptr), ovos::OvoOrderRelation{0});
}

TEST(PrintfFormat, TakesExactlyOneConversion) {
    constexpr auto keys = "NORVIX:datatypes:PrintfFormatDataType";
    const std::string unsupported = std::string(keys) + ":UnsupportedType";
    const std::string dynamic = std::string(keys) + ":DynamicNumber";
    const std::string tooLarge = std::string(keys) + ":NumberTooLarge";
    // "%%" is a literal percent sign, so "100%% of %d" has one conversion and "%d and %d" has two.
    // "%*d" is refused because its width would have to come from a further argument, and
    // 99999999999 does not fit a 32-bit integer.
    expectTexts("PrintfFormat", {
                                    {"%g", "%g"},
                                    {"x = %5.2f €", "x = %5.2f €"},
                                    {"100%% of %d", "100%% of %d"},
                                    {"", invalidFormat},
                                    {nullptr, invalidFormat},
                                    {"no conversion", invalidFormat},
                                    {"%d and %d", invalidFormat},
                                    {"%q", unsupported},
                                    {"%*d", dynamic},
                                    {"%99999999999d", tooLarge},
                                    {"%", invalidFormat},
                                });
    // The rules for the format also hold for text that comes in as an array. A number fails
    // earlier, by its class, and so gives the other identifier.
    expectArrays("PrintfFormat", {
                                     {chars("%.3e"), "char 1x4 '%.3e'"},
                                     {strings({"%s!"}), "char 1x3 '%s!'"},
                                     {chars(""), invalidFormat},
                                     {nullptr, invalidFormat},
                                     {scalar(1), arrayClass},
                                 });
    const Type type("PrintfFormat");
    // Compares the two values themselves, not through `isEqual`: asking again must hand out the
    // same default.
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
    // The default is empty although neither conversion accepts empty text, so it cannot be read
    // back in.
    EXPECT_EQ(type.toArray(type->getDefaultValue()), "char 0x0 ''");
    EXPECT_EQ(type.toText(type->getDefaultValue()), "null");
    EXPECT_FALSE(type->isEqual(nullptr, type->getDefaultValue()));
}

TEST(FontName, TakesOneLineThatIsNotEmpty) {
    // One line means one row: a newline inside the text is kept, as are the blanks at its ends,
    // while a second row or a third dimension is refused. The last case has two characters but
    // starts with a NUL, so as a C string it would be empty.
    expectArrays("FontName",
                 {
                     {chars(" Helvetica Neue "), "char 1x16 ' Helvetica Neue '"},
                     {strings({"Noto Sans 日本"}), "char 1x12 'Noto Sans 日本'"},
                     {chars("a\nb"), "char 1x3 'a\nb'"},
                     {chars(""), conversionError},
                     {zeros({1, 0}, qaCHAR_CLASS), conversionError},
                     {nullptr, conversionError},
                     {charMatrix({"Arial", "Times"}), conversionError},
                     {zeros({1, 5, 2}, qaCHAR_CLASS), conversionError},
                     {Array(matrix::create(std::u16string(u"\0x", 2))), conversionError},
                 });
    // The identifier is the same for both refusals here, so the key has to show which rule was
    // broken.
    EXPECT_EQ(errorOf([] { Type("FontName").fromArray(chars("")); }).key,
              "NORVIX:vy:set_chck:ExpectedNonEmptyString");
    EXPECT_EQ(errorOf([] {
                  Type("FontName").fromArray(charMatrix({"a", "b"}));
              }).key,
              "NORVIX:vy:set_chck:ExpectedSingleLineString");
    // The text conversion is more lenient than the array conversion: it lets empty text through.
    expectTexts("FontName", {{"Grüße", "Grüße"}, {"", ""}, {nullptr, "null"}});

    const Type type("FontName");
    EXPECT_EQ(type.toText(type->getDefaultValue()), "FixedWidth");
    EXPECT_TRUE(type->isEqual(nullptr, nullptr));
    EXPECT_FALSE(type->isEqual(nullptr, type->getDefaultValue()));
    EXPECT_EQ(type.toArray(nullptr), "char 0x0 ''");
}

TEST(CaseInsensitiveString, IgnoresTheCaseOfLettersOnly) {
    const Type type("CaseInsensitiveString");
    const ovos::OwnedValue upper = type.fromArray(chars("Auto"));
    const ovos::OwnedValue lower = type.fromText("aUTO");
    // The trailing blank counts, so this value differs from the other two.
    const ovos::OwnedValue blank = type.fromText("auto ");
    EXPECT_TRUE(type->isEqual(upper.get(), lower.get()));
    EXPECT_FALSE(type->isEqual(upper.get(), blank.get()));
    EXPECT_FALSE(type->isEqual(upper.get(), nullptr));
    EXPECT_FALSE(type->isEqual(nullptr, upper.get()));
    EXPECT_TRUE(type->isEqual(nullptr, nullptr));
    EXPECT_TRUE(type->getDefaultValue().isNull());
    // The value has no text form even when it is set; only the array conversion gives its
    // characters back, in the case they came in.
    EXPECT_EQ(type.toText(upper.get()), "null");
    EXPECT_EQ(type.toArray(lower.get()), "char 1x4 'aUTO'");
    // Seven characters must come back, although the same text takes 11 bytes in UTF-8.
    EXPECT_EQ(type.arrayToArray(chars("Größe ∑")), "char 1x7 'Größe ∑'");

    // The text conversion keeps its own copy of what it is handed.
    char text[] = "Ünïcode";
    const ovos::OwnedValue copied = type.fromText(text);
    EXPECT_NE(copied.get().as<const char>(), text);
    text[0] = 'x';
    EXPECT_STREQ(copied.get().as<const char>(), "Ünïcode");
}

TEST(NStrings, KeepsTheTextsAndTheirForm) {
    // A char matrix keeps its rows with their padding, so 'c ' stays two characters wide. A cell
    // row comes back as a column, and a string array becomes a cell column too.
    expectArrays("NStrings",
                 {
                     {charMatrix({"ab", "c"}), "char 2x2 ['ab';'c ']"},
                     {cell(1, 2, {chars("é"), chars("x")}), "cell 2x1 {char 1x1 'é';char 1x1 'x'}"},
                     {strings({"a", "b"}), "cell 2x1 {char 1x1 'a';char 1x1 'b'}"},
                 });
    // The text is read as a cell literal, in which a doubled quote stands for one: 'it''s' gives
    // the four characters it's.
    expectTextsAsArrays(
        "NStrings",
        {{"{'one', 'it''s'}", "cell 2x1 {char 1x3 'one';char 1x4 'it's'}"}, {"", "char 0x0 ''"}});
    const Type type("NStrings");
    EXPECT_EQ(type.toText(type->getDefaultValue()), "null");
    // A null value goes out as an empty double array, whereas empty text goes out as an empty char
    // array.
    EXPECT_EQ(type.toArray(nullptr), "double 0x0 []");
    const ovos::OwnedValue cells = type.fromArray(cell({chars("a")}));
    const ovos::OwnedValue rows = type.fromArray(chars("a"));
    // Both hold the single text "a", but one came as a cell and the other as a char array, and
    // that form is part of the value.
    EXPECT_FALSE(type->isEqual(cells.get(), rows.get()));
    const ovos::OwnedValue copied(type.get(), type->copy(rows.get()));
    EXPECT_TRUE(type->isEqual(rows.get(), copied.get()));
}

}  // namespace
}  // namespace vytest
