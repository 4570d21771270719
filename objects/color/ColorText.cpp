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
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    return text;
}

[[noreturn]] void throwBadHexCode() { throwError<NORVIX::datatypes::RGBAColor::ParseError>(); }

}  // namespace

gui_objects::Color4d hexColorFromString(std::string_view code) {
    if (code.size() != 7 && code.size() != 4) throwBadHexCode();
    const std::size_t width = (code.size() - 1) / 3;
    double components[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // As a signed number in base 16, which a minus sign may begin.
        std::string_view digits = code.substr(1 + i * width, width);
        const bool negative = digits.starts_with('-');
        if (negative) digits.remove_prefix(1);
        if (digits.empty()) throwBadHexCode();
        int value = 0;
        for (const char digit : digits) {
            const int lower = toAsciiLower(digit);
            if (lower >= '0' && lower <= '9') {
                value = value * 16 + (lower - '0');
            } else if (lower >= 'a' && lower <= 'f') {
                value = value * 16 + (lower - 'a' + 10);
            } else {
                throwBadHexCode();
            }
        }
        if (negative) value = -value;
        components[i] = (width == 1 ? value * 17 : value) / 255.0;
    }
    return {components[0], components[1], components[2], 1};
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
    if (trimmedText.starts_with('#')) {
        setComponents(hexColorFromString(trimmedText));
        return;
    }
    const std::string numbers(trimmedText);
    try {
        const gui_objects::Point3d three = parsers::parse_1x3_double(numbers.c_str());
        setComponents({three.getX(), three.getY(), three.getZ(), 1});
        return;
    } catch (const parsers::ParseException&) {
    }
    try {
        const gui_objects::Point4d four = parsers::parse_1x4_double(numbers.c_str());
        setComponents({four.getX(), four.getY(), four.getZ(), four.getW()});
        return;
    } catch (const parsers::ParseException&) {
    }
    handleParseError();
}

}  // namespace graphics::datatype
