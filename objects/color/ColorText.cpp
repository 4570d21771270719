#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "vydatatypes/color/ColorBase.h"
#include "vydatatypes/color/ColorNameTable.h"
#include "vydatatypes/core/PlainText.h"
#include "vyhost/gui/NumericParsers.h"

namespace graphics::datatype {
namespace {

namespace parsers = gui_objects::convert_from_string_utils;

/// Without white space at either end; ASCII white space only, so that no locale changes it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.back())) [[unlikely]] text.remove_suffix(1);
    while (!text.empty() && isAsciiSpace(text.front())) [[unlikely]] text.remove_prefix(1);
    return text;
}

[[noreturn]] void throwBadHexCode() { throwError<NORVIX::datatypes::RGBAColor::ParseError>(); }

/// Each byte value divided by 255, worked out by the compiler: the very quotients, without the
/// divisions, which took longer than reading the code.
constexpr std::array<double, 256> byteFractions = [] {
    std::array<double, 256> fractions{};
    for (std::size_t value = 0; value < fractions.size(); ++value) fractions[value] = value / 255.0;
    return fractions;
}();

constexpr unsigned char notADigit = 0xff;
/// The value of each character as a hexadecimal digit, in either case.
constexpr std::array<unsigned char, 256> digitValues = [] {
    std::array<unsigned char, 256> values{};
    values.fill(notADigit);
    for (unsigned char digit = 0; digit < 10; ++digit) values['0' + digit] = digit;
    for (unsigned char digit = 0; digit < 6; ++digit) {
        values['a' + digit] = values['A' + digit] = static_cast<unsigned char>(10 + digit);
    }
    return values;
}();

/// The components of a "#" code: as `hexColorFromString`, but without alpha, so that a caller
/// here keeps them in registers.
struct HexCode {
    double red;
    double green;
    double blue;
};

/// A code of the right length with any characters: each component a signed number in base 16,
/// of two characters two digits or a minus sign and one, of one character a digit, which stands
/// for 17 times as much. Either way at most 255, whose quotient keeps its sign; "-0" is 0.
HexCode readSignedHexCode(std::string_view code) {
    const auto digit = [&](std::size_t at) -> int {
        const unsigned char value = digitValues[static_cast<unsigned char>(code[at])];
        if (value == notADigit) throwBadHexCode();
        return value;
    };
    const bool wide = code.size() == 7;
    const auto component = [&](std::size_t i) {
        int value;
        if (wide) {
            const std::size_t at = 1 + 2 * i;
            value = code[at] == '-' ? -digit(at + 1) : digit(at) * 16 + digit(at + 1);
        } else {
            value = digit(1 + i) * 17;
        }
        return value < 0 ? -byteFractions[-value] : byteFractions[value];
    };
    const double red = component(0);
    const double green = component(1);
    return {red, green, component(2)};
}

/// As `readSignedHexCode`, once the length is tested, and quicker for the usual code.
HexCode readHexCode(std::string_view code) {
    if (code.size() != 7 && code.size() != 4) throwBadHexCode();
    const auto digit = [&](std::size_t at) {
        return digitValues[static_cast<unsigned char>(code[at])];
    };
    // Digits alone, the usual code, are told by one test of them all: a digit is at most 15, and
    // anything else is `notADigit`.
    if (code.size() == 7) [[likely]] {
        const unsigned char d0 = digit(1), d1 = digit(2), d2 = digit(3), d3 = digit(4),
                            d4 = digit(5), d5 = digit(6);
        if ((d0 | d1 | d2 | d3 | d4 | d5) < 16) {
            return {byteFractions[d0 * 16 + d1], byteFractions[d2 * 16 + d3],
                    byteFractions[d4 * 16 + d5]};
        }
    } else {
        const unsigned char d0 = digit(1), d1 = digit(2), d2 = digit(3);
        if ((d0 | d1 | d2) < 16) {
            return {byteFractions[d0 * 17], byteFractions[d1 * 17], byteFractions[d2 * 17]};
        }
    }
    return readSignedHexCode(code);
}

/// Three numbers, with alpha 1, or four; nothing for text that is neither. Kept apart from the
/// reading of names and codes, whose every call would otherwise make room for its work.
[[gnu::noinline]] std::optional<gui_objects::Color4d> numbersFromString(std::string_view text) {
    const std::string numbers(text);
    try {
        const gui_objects::Point3d three = parsers::parse_1x3_double(numbers.c_str());
        return gui_objects::Color4d{three.getX(), three.getY(), three.getZ(), 1};
    } catch (const parsers::ParseException&) {
    }
    try {
        const gui_objects::Point4d four = parsers::parse_1x4_double(numbers.c_str());
        return gui_objects::Color4d{four.getX(), four.getY(), four.getZ(), four.getW()};
    } catch (const parsers::ParseException&) {
    }
    return std::nullopt;
}

}  // namespace

gui_objects::Color4d hexColorFromString(std::string_view code) {
    if (code.size() != 7 && code.size() != 4) throwBadHexCode();
    const HexCode read = readSignedHexCode(code);
    return {read.red, read.green, read.blue, 1};
}

void ColorBase::setColorFromString(const char* text) {
    const std::string_view trimmedText = trimmed(orEmpty(text));
    std::optional<NamedColor> named;
    try {
        named = ColorNameTable::getInstance().find(trimmedText);
    } catch (const Error<NORVIX::datatypes::RGBAColor::AmbiguousName>&) {
        handleAmbiguousNameError();
    }
    if (named) {
        setRed(named->red);
        setGreen(named->green);
        setBlue(named->blue);
        return;
    }
    if (trimmedText.starts_with('#')) [[likely]] {
        // As `setComponents(hexColorFromString(trimmedText))`.
        const HexCode code = readHexCode(trimmedText);
        setRed(code.red);
        setGreen(code.green);
        setBlue(code.blue);
        setAlpha(1);
        return;
    }
    // A bad component of three numbers raises its own error: it is no reason to try four.
    if (const std::optional<gui_objects::Color4d> numbers = numbersFromString(trimmedText)) {
        setComponents(*numbers);
        return;
    }
    handleParseError();
}

}  // namespace graphics::datatype
