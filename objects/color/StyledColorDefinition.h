#pragma once

#include "vydatatypes/color/StyledColor.h"
#include "vydatatypes/core/Style.h"

#include "frame/TypeDefinition.h"

// How the styled colours read and write host arrays and text; each type gives its rules.

namespace graphics::datatype {

/// The identifier under which most colour types report text that is no colour.
inline constexpr const char* rgbaParseError = "NORVIX:datatypes:RGBAColor:ParseError";

/// A thrower of the error of one key under the identifier of another, without the legacy hook.
template <class Key, const char* const& identifier>
[[noreturn]] void reportedAs() {
    throwWithIdentifier<Key>(identifier);
}

struct StyledColorRules {
    enum class Logicals {
        /// Counted as numbers are, each true giving 1.
        likeNumbers,
        /// Three or four are read, and any other count gives opaque black.
        anyCount,
    };

    /// The error of a keyword of the type that also begins a colour name.
    Thrower keywordIsColorName;
    /// The errors of a host text array that is empty or gives empty text, and of a host array whose
    /// count or class is wrong.
    Thrower emptyText;
    Thrower elementCount;
    /// Whether the style has keywords other than the colour's, which text may name.
    bool keywords = true;
    /// Whether char arrays and string arrays of any size are read as text, rather than one text
    /// only.
    bool anyText = false;
    /// Whether a fourth element is alpha.
    bool takesAlpha = false;
    Logicals logicals = Logicals::likeNumbers;
    /// Whether a host array of no value is [0 0 0] rather than empty.
    bool blackForNoValue = false;
};

/// The type's style, which is asked for only when the text may be a keyword.
using StyleOf = const StyleBase& (*)();

template <class Value>
const StyleBase& styleOf() {
    return Value::Style::getInstance();
}

/// Reads text into a value in its first state: a keyword of the style other than the colour's
/// gives its code, other text the colour. Gives the style code.
int readStyledColorText(ColorBase& value, StyleOf style, int colorCode, const char* text,
                        const StyledColorRules& rules);
/// The same for a host array, which may be text.
int readStyledColorArray(ColorBase& value, StyleOf style, int colorCode, const qaArray_tag* array,
                         const StyledColorRules& rules);
/// The array of the value or of its keyword; a value without keyword goes out as no value does.
qaArray_tag* styledColorArrayOf(qaArray_tag* styledArray, const StyledColorRules& rules);

/// A new value in its first state, with the style that `read` gives of the input.
template <class Value, class Input>
Value styledColorFrom(int (*read)(ColorBase&, StyleOf, int, Input, const StyledColorRules&),
                      Input input, const StyledColorRules& rules) {
    Value value;
    value.setStyle(static_cast<typename Value::Code>(
        read(value, styleOf<Value>, Value::payloadStyle, input, rules)));
    return value;
}

/// As `readStyledColorText`, which it calls only where the style has keywords of its own: inline,
/// so that where the rules are a constant, text that can only be a colour is read without a call
/// on the way.
inline int readStyledText(ColorBase& value, StyleOf style, int colorCode, const char* text,
                          const StyledColorRules& rules) {
    if (rules.keywords) return readStyledColorText(value, style, colorCode, text, rules);
    value.setColorFromString(text);
    return colorCode;
}

template <class Value>
Value styledColorFromText(const char* text, const StyledColorRules& rules) {
    return styledColorFrom<Value>(readStyledText, text, rules);
}

template <class Value>
Value styledColorFromArray(const qaArray_tag* array, const StyledColorRules& rules) {
    return styledColorFrom<Value>(readStyledColorArray, array, rules);
}

}  // namespace graphics::datatype

/// Defines `<Name>MC` and `<Name>SC` by the rules, which are a constant of the same source file.
#define VY_DEFINE_STYLED_COLOR_CONVERSIONS(Name, rules)                                    \
    ovos::OvoValue Name##MC::to(ovos::OvoValue value) const {                              \
        return styledColorArrayOf(styledToArray(value.as<const Name>()), rules);           \
    }                                                                                      \
    ovos::OvoValue Name##MC::from(ovos::OvoValue array) const {                            \
        return new Name(styledColorFromArray<Name>(array.as<const qaArray_tag>(), rules)); \
    }                                                                                      \
    ovos::OvoValue Name##SC::to(ovos::OvoValue value) const {                              \
        return styledToText(value.as<const Name>());                                       \
    }                                                                                      \
    ovos::OvoValue Name##SC::from(ovos::OvoValue text) const {                             \
        return new Name(styledColorFromText<Name>(text.as<const char>(), rules));          \
    }                                                                                      \
    static_assert(true)

/// The data type of a styled colour: 48 bytes, and by default opaque black in the colour style.
#define VY_DEFINE_STYLED_COLOR_DATA_TYPE(Name) \
    VY_DEFINE_DATA_TYPE(Name, new Name, .sizeInBits = 384, .valueSizeInBytes = 48)
