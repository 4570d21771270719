#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vyhost/Export.h"

namespace gui_objects::printf_parser {

enum ErrorCode : std::uint32_t {
    /// The format ends inside a conversion.
    Incomplete = 1,
    UnsupportedType = 2,
    /// A width or precision is "*".
    DynamicNumber = 3,
    /// A width or precision does not fit a 32-bit integer.
    NumberTooLarge = 4,
};

/// Is told what a format is made of, from left to right.
class VYHOST_API PrintfParserCallbacks {
public:
    virtual ~PrintfParserCallbacks();

    /// Literal text, and "%%". Both do nothing unless overridden.
    virtual void onText(std::u16string_view text);
    virtual void onPercentSign();

    /// A conversion without errors.
    virtual void onConversion() = 0;
    /// An `ErrorCode`; one conversion may have several.
    virtual void onError(std::uint32_t code) = 0;
};

/// Reads the whole format, also past errors, and gives its end. A conversion is "%", flags of
/// "-+ #0,", a width, "." and a precision, a size (h, hh, l, ll or L), and a type of
/// "diuoxXfFeEgGaAcs"; only the first and the last are required.
VYHOST_API const char16_t* parse(const char16_t* text, std::size_t length,
                                 PrintfParserCallbacks& callbacks);

}  // namespace gui_objects::printf_parser
