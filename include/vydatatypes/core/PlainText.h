#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vydatatypes/Export.h"

// Numbers and characters in text, the same under every locale.

namespace graphics::datatype {

/// As "%.*g" writes the number; with six digits, also as an output stream does.
VYDATATYPES_API std::string formatNumber(double value, int significantDigits = 6);

/// As an input stream reads a double: white space before it is skipped and what follows it is
/// ignored; "inf", "nan" and numbers that overflow are not read.
VYDATATYPES_API std::optional<double> readLeadingNumber(std::string_view text);

constexpr bool isAsciiSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

constexpr char toAsciiLower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character + ('a' - 'A'))
                                                : character;
}

VYDATATYPES_API std::string toAsciiLower(std::string_view text);
VYDATATYPES_API bool equalsIgnoringCase(std::string_view first, std::string_view second);

/// Null text is read as empty text.
constexpr const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace graphics::datatype
