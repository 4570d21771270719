/*
 * Converts between numbers and text and compares text with ASCII letter case ignored.
 */
#include "vydatatypes/core/PlainText.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <sstream>

namespace graphics::datatype {

std::string formatNumber(double value, int significantDigits) {
    char text[64];
    const auto result =
        std::to_chars(text, std::end(text), value, std::chars_format::general, significantDigits);
    // A failed conversion gives an empty string. With three significant digits, 1234.5 becomes
    // "1.23e+03".
    return {text, result.ec == std::errc() ? result.ptr : text};
}

std::optional<double> readLeadingNumber(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // The classic locale keeps the point as decimal sign whatever the global locale is, so " 2.5
    // cm" gives 2.5; text without a leading number gives nullopt.
    stream.imbue(std::locale::classic());
    double value = 0;
    return stream >> value ? std::optional(value) : std::nullopt;
}

std::string toAsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) character = toAsciiLower(character);
    return lower;
}

bool equalsIgnoringCase(std::string_view first, std::string_view second) {
    // Passing both ends makes a difference in length count as unequal.
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](char a, char b) { return toAsciiLower(a) == toAsciiLower(b); });
}

}  // namespace graphics::datatype
