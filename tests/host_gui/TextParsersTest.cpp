/*
 * Checks three readers of text: quoted string lists, line specifications that pack colour, line
 * style and marker into one word, and printf formats. The first two are compared by their results,
 * with refusal as an exception or a false return. The printf parser reports through callbacks,
 * which Trace writes down as one string so that the order is checked too.
 */
#include <string>

#include <gtest/gtest.h>

#include "vyhost/foundation/Unicode.h"
#include "vyhost/gui/PrintfParser.h"
#include "vyhost/gui/TextParsers.h"

#include "support/Arrays.h"

namespace {

using namespace gui_objects;
using namespace gui_objects::convert_from_string_utils;
using namespace vytest;

// Text that does not form a quoted string or a list comes back unchanged, as {\bf x} does, but
// once a brace is followed by a quote, a mistake is an error. A doubled quote inside quotes stands
// for one.
TEST(ParseStrings, ReadsListsAndQuotesAndLeavesOtherTextAlone) {
    const std::pair<const char*, Array> cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {" -|-- ", chars(" -|-- ")},
        {"{\\bf x}", chars("{\\bf x}")},
        {"'tis", chars("'tis")},
        {"'a' or 'b'", chars("'a' or 'b'")},
        {"''", chars("")},
        {"'it''s \"so\"'", chars("it's \"so\"")},
        {" { } ", zeros({0, 0}, qaCELL_CLASS)},
        {"{ 'a,}', \"é\" ;'' 'd'}", cell(4, 1, {chars("a,}"), chars("é"), chars(""), chars("d")})},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(describe(Array(parse_strings(text))), describe(expected));
    }
    for (const char* text : {"{'a'", "{'a}", "{'a', b}", "{'a',,'b'}", "{'a'} x"}) {
        EXPECT_THROW(parse_strings(text), ParseException) << text;
    }
}

// Longer marks win over shorter ones, so -.. is the line -. and the marker of one dot. A lone none
// is the line style, but in none- the dash already gives the line and none becomes the marker.
TEST(LineSpecParser, SplitsColourLineAndMarker) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "//"},
        {"-   ", "/-/"},
        {"--", "/--/"},
        {"-.", "/-./"},
        {".-", "/-/."},
        {"-..", "/-./."},
        {"o:r", "r/:/o"},
        {"ks", "k//s"},
        {"-diamond", "/-/diamond"},
        {"hexagramm", "m//hexagram"},
        {"none", "/none/"},
        {"noneo", "/none/o"},
        {"none-", "/-/none"},
        {"nonenone", "/none/none"},
        {"---", "refused"},
        {"ox", "refused"},
        {"rg", "refused"},
        {"-onone", "refused"},
        {"- o", "refused"},
        {"squar", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        // The old values show that a part the text leaves out is cleared to empty rather than left
        // as it was.
        std::string color = "old", line = "old", marker = "old";
        const bool read = stringToColorMarkerLineStyle(text, color, line, marker);
        EXPECT_EQ(read ? color + '/' + line + '/' + marker : "refused", expected);
    }
}

/// Writes text in parentheses, a conversion as C and an error as its code.
struct Trace : printf_parser::PrintfParserCallbacks {
    void onText(std::u16string_view text) override {
        seen += '(' + rq::i18n::to_string(text) + ')';
    }
    void onPercentSign() override { seen += '%'; }
    void onConversion() override { seen += 'C'; }
    void onError(std::uint32_t code) override { seen += std::to_string(code); }
    std::string seen;
};

// Code 1 marks text that ends inside a conversion, 2 a conversion character that is not accepted,
// 3 a star and 4 a number above 2147483647. One conversion can report several, as 432 shows, and
// parsing goes on after it. U+0164 has the low byte of the letter d, so characters must not be
// narrowed before they are compared.
TEST(PrintfParser, ReportsEveryPieceInOrder) {
    const std::pair<std::u16string, const char*> cases[] = {
        {u"", ""},
        {u"€%,.2f°", "(€)C(°)"},
        {u"%%%-+ #012.3lld%%d", "%C%(d)"},
        {u"%.g%s", "CC"},
        {u"%2147483647d", "C"},
        {u"5%", "(5)1"},
        {u"%5.2l", "1"},
        {u"%n %d", "2( )C"},
        {u"%\u0164", "2"},
        {{u'%', 0, u'%', u'd'}, "2C"},
        {u"%*d", "3"},
        {u"%2147483648d", "4"},
        {u"%99999999999999999999999.*q", "432"},
    };
    for (const auto& [format, expected] : cases) {
        Trace trace;
        printf_parser::parse(format.data(), format.size(), trace);
        EXPECT_EQ(trace.seen, expected) << rq::i18n::to_string(format);
    }
}

}  // namespace
