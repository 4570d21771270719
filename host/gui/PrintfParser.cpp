#include "vyhost/gui/PrintfParser.h"

#include <limits>

#include "gui/Scanner.h"

namespace gui_objects::printf_parser {
namespace {

/// Reads a width or a precision, which may be absent; false after an error.
bool scanNumber(Scanner<char16_t>& scanner, PrintfParserCallbacks& callbacks) {
    if (scanner.accept(u"*")) {
        callbacks.onError(DynamicNumber);
        return false;
    }
    std::int64_t number = 0;
    for (const char16_t digit : scanner.takeWhile(u"0123456789")) {
        number = 10 * number + (digit - u'0');
        if (number > std::numeric_limits<std::int32_t>::max()) {
            callbacks.onError(NumberTooLarge);
            return false;
        }
    }
    return true;
}

/// Reads what follows the percent sign.
void scanConversion(Scanner<char16_t>& scanner, PrintfParserCallbacks& callbacks) {
    scanner.takeWhile(u"-+ #0,");
    const bool goodWidth = scanNumber(scanner, callbacks);
    const bool goodPrecision = !scanner.accept(u".") || scanNumber(scanner, callbacks);
    for (const char16_t* size : {u"hh", u"h", u"ll", u"l", u"L"}) {
        if (scanner.accept(size)) break;
    }

    const std::u16string_view type = scanner.take(1);
    if (type.empty()) {
        callbacks.onError(Incomplete);
    } else if (type.find_first_of(u"diuoxXfFeEgGaAcs") != 0) {
        callbacks.onError(UnsupportedType);
    } else if (goodWidth && goodPrecision) {
        callbacks.onConversion();
    }
}

}  // namespace

PrintfParserCallbacks::~PrintfParserCallbacks() = default;

void PrintfParserCallbacks::onText(std::u16string_view) {}

void PrintfParserCallbacks::onPercentSign() {}

const char16_t* parse(const char16_t* text, std::size_t length, PrintfParserCallbacks& callbacks) {
    if (!text) return nullptr;

    Scanner<char16_t> scanner({text, length});
    while (!scanner.atEnd()) {
        if (scanner.accept(u"%%")) {
            callbacks.onPercentSign();
        } else if (scanner.accept(u"%")) {
            scanConversion(scanner, callbacks);
        } else {
            callbacks.onText(scanner.takeUntil(u"%"));
        }
    }
    return text + length;
}

}  // namespace gui_objects::printf_parser
