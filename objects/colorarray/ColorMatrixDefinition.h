#pragma once

#include "vydatatypes/colorarray/ColorMatrix.h"

#include "color/StyledColorJava.h"
#include "frame/TypeDefinition.h"
#include "java/ValueTester.h"

// How the colour matrices read host arrays and text; each type gives its rules.

namespace graphics::datatype {

struct ColorMatrixRules {
    /// The error of a keyword of the type that also begins a colour name.
    Thrower keywordIsColorName;
    /// Replaces every user error raised while a colour is read from text; null lets them pass.
    Thrower invalidColor;
    /// The error of an array that is not a numeric or logical matrix of three columns.
    Thrower notThreeColumns;
};

/// Gives the style code that the text names, or the colour code with the one colour it writes.
int readColorMatrixText(ColorRows& rows, const StyleBase& style, int colorCode, const char* text,
                        const ColorMatrixRules& rules);

/// One colour per row of a numeric or logical matrix of three columns, read in place in one pass.
/// Integers are scaled into [0, 1]; double and single components outside it raise BadColorValue.
ColorRows readColorMatrixNumbers(const qaArray_tag* array, Thrower notThreeColumns);

/// Calls `read` and raises `replacement` in place of any user error, unless it is null.
template <class Read>
auto replacingUserErrors(Thrower replacement, Read read) {
    try {
        return read();
    } catch (const foundation::core::except::IUserException&) {
        if (replacement) replacement();
        throw;
    }
}

template <class Value>
Value colorMatrixFromText(const char* text, const ColorMatrixRules& rules) {
    ColorRows rows(1);
    const int code =
        readColorMatrixText(rows, Value::Style::getInstance(), Value::payloadStyle, text, rules);
    Value value(std::move(rows));
    value.setStyle(static_cast<typename Value::Code>(code));
    return value;
}

/// A keyword value goes out as its keyword, one without keyword as no value does.
qaArray_tag* colorMatrixArrayOf(qaArray_tag* styledArray);

/// To Java a matrix is its only colour, opaque, and black when it has any other number of them.
template <class Value>
JavaStyledColor javaColorOfMatrix(ovos::OvoValue handle) {
    const Value& value = *handle.as<const Value>();
    const ColorRows& rows = value.getRows();
    if (rows.size() != 1) return {value.getStyle()};
    return {value.getStyle(), rows[0].getRed(), rows[0].getGreen(), rows[0].getBlue()};
}

/// From Java a matrix of one colour, or a keyword.
template <class Value>
ovos::OvoValue newColorMatrix(const JavaStyledColor& color) {
    if (color.style != Value::payloadStyle) {
        return new Value(static_cast<typename Value::Code>(color.style));
    }
    return new Value(ColorRows{RGBMatrixColorTriplet(color.red, color.green, color.blue)});
}

}  // namespace graphics::datatype

/// Defines all of `<Name>` but `<Name>MC::from`, by the rules, which are a constant of the same
/// source file. It travels to Java as a styled colour, and has a tester.
#define VY_DEFINE_COLOR_MATRIX(Name, rules)                                         \
    const StyledJavaRules Name##JavaRules{                                          \
        []() -> const StyleBase& { return Name##Style::getInstance(); },            \
        Name::payloadStyle,                                                         \
        #Name,                                                                      \
        "RGB color matrix",                                                         \
        false,                                                                      \
        javaColorOfMatrix<Name>,                                                    \
        newColorMatrix<Name>};                                                      \
    struct Name##JavaConverter final : StyledColorJavaConverter {                   \
        Name##JavaConverter() : StyledColorJavaConverter(Name##JavaRules) {}        \
    };                                                                              \
    VY_JAVA_TESTER(Name, new Name, Name##JavaConverter);                            \
    ovos::OvoValue Name##MC::to(ovos::OvoValue value) const {                       \
        return colorMatrixArrayOf(styledToArray(value.as<const Name>()));           \
    }                                                                               \
    ovos::OvoValue Name##SC::to(ovos::OvoValue value) const {                       \
        return styledToText(value.as<const Name>());                                \
    }                                                                               \
    ovos::OvoValue Name##SC::from(ovos::OvoValue text) const {                      \
        return new Name(colorMatrixFromText<Name>(text.as<const char>(), rules));   \
    }                                                                               \
    VY_DEFINE_STYLE(Name##Style);                                                   \
    VY_DEFINE_DATA_TYPE(Name, new Name, .sizeInBits = 256, .valueSizeInBytes = 32); \
    VY_DEFINE_REGISTRATION(Name, Name##JavaConverter)
