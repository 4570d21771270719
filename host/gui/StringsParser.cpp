#include <optional>

#include "vyhost/foundation/Unicode.h"
#include "vyhost/gui/TextParsers.h"

#include "gui/CellColumn.h"
#include "gui/Scanner.h"

namespace gui_objects::convert_from_string_utils {
namespace {

bool atQuote(const Scanner<char>& scanner) {
    return scanner.rest().starts_with('\'') || scanner.rest().starts_with('"');
}

/// Nothing unless a string is next and is closed. Inside it, a doubled quote stands for one.
std::optional<std::u16string> scanQuoted(Scanner<char>& scanner) {
    if (!atQuote(scanner)) return std::nullopt;
    const std::string_view quote = scanner.take(1);
    for (std::string text;; text += quote) {
        text += scanner.takeUntil(quote);
        if (!scanner.accept(quote)) return std::nullopt;
        if (!scanner.accept(quote)) return rq::i18n::to_ustring(text);
    }
}

/// Reads from the first string of a list to the end of the text.
std::vector<std::u16string> scanList(Scanner<char>& scanner) {
    std::vector<std::u16string> texts;
    while (scanner.rest() != "}") {
        auto text = scanQuoted(scanner);
        if (!text) throw ParseException();
        texts.push_back(std::move(*text));
        scanner.takeWhile(blanks);
        if (scanner.accept(",") || scanner.accept(";")) scanner.takeWhile(blanks);
    }
    return texts;
}

}  // namespace

qaArray_tag* parse_strings(const char* text) {
    if (textOrEmpty(text).empty()) return nullptr;

    Scanner scanner(trimmed(text));
    if (scanner.accept("{")) {
        scanner.takeWhile(blanks);
        if (atQuote(scanner) || scanner.rest() == "}") {
            return createCellColumn(scanList(scanner)).release();
        }
    } else if (const auto quoted = scanQuoted(scanner); quoted && scanner.atEnd()) {
        return matrix::create(*quoted).release();
    }
    return qaCreateString(text);
}

}  // namespace gui_objects::convert_from_string_utils
