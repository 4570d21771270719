#pragma once

#include <optional>
#include <string>

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/Style.h"
#include "vyhost/array/Array.h"
#include "vyhost/foundation/Memory.h"

namespace graphics::datatype {

/// Base of a value that is either a payload (a colour, a number) or a keyword in its place.
/// The style `payload` says that it is the payload.
///
/// For `styledToArray` and `styledToText`, the derived class supplies
/// `qaArray_tag* payloadToArray() const` and `std::string payloadToText() const`.
template <class StyleClass, typename StyleClass::value payload>
class StyledValue {
public:
    using Style = StyleClass;
    using Code = typename Style::value;
    static constexpr Code payloadStyle = payload;

    /// The style that the text names, which may be the payload's own hidden one.
    static std::optional<Code> findStyle(const char* text) {
        const std::optional<int> code = Style::getInstance().findCode(text);
        return code ? std::optional(static_cast<Code>(*code)) : std::nullopt;
    }

    Code getStyle() const { return style_; }
    /// Leaves the payload as it is.
    void setStyle(Code style) { style_ = style; }
    bool hasPayload() const { return style_ == payload; }
    /// Null when the style has no keyword.
    const char* keyword() const { return Style::getInstance().keywordOf(style_); }

protected:
    explicit StyledValue(Code style = payload) : style_(style) {}

    /// The rule of equality: the styles agree, and the payloads count only when they are in use.
    bool equalsStyled(const StyledValue& other, bool payloadsEqual) const {
        return style_ == other.style_ && (!hasPayload() || payloadsEqual);
    }

private:
    Code style_;
};

/// A new array of the payload or the keyword; null for no value and for a style without keyword.
template <class Value>
qaArray_tag* styledToArray(const Value* value) {
    if (!value) return nullptr;
    if (value->hasPayload()) return value->payloadToArray();
    const char* keyword = value->keyword();
    return keyword ? qaCreateString(keyword) : nullptr;
}

/// The same as new text.
template <class Value>
char* styledToText(const Value* value) {
    if (!value) return nullptr;
    return value->hasPayload() ? utStrdup(value->payloadToText().c_str())
                               : utStrdup(value->keyword());
}

/// One value for each visible keyword, made by the type's registered text conversion and owned by
/// the enumeration.
VYDATATYPES_API ovos::Enumeration<ovos::OvoValue> enumerateKeywordValues(
    const ovos::OvoDataType& type, const StyleBase& style);

/// What a styled data type, found through the registry as an `ovos::OvoDataType`, tells of its
/// keywords beyond its possible values.
class VYDATATYPES_API StyledKeywords {
public:
    virtual ~StyledKeywords();
    virtual const StyleBase& keywordStyle() const = 0;
    /// The code of the row that stands for the payload, which is no keyword to write; none without
    /// a payload.
    virtual std::optional<int> payloadCode() const = 0;
};

/// The data type of a value with a style: its possible values are the visible keywords.
template <class Value, class Style = typename Value::Style>
class StyledDataType : public ValueDataType<Value>, public StyledKeywords {
public:
    const char* getPossibleValuesDescription() const override { return ""; }
    bool isPossibleValuesFinite() const override { return true; }
    ovos::Enumeration<ovos::OvoValue> getPossibleValues() const override {
        return enumerateKeywordValues(*this, Style::getInstance());
    }
    const StyleBase& keywordStyle() const override { return Style::getInstance(); }
    std::optional<int> payloadCode() const override {
        if constexpr (requires { Value::payloadStyle; }) {
            return Value::payloadStyle;
        } else {
            return std::nullopt;
        }
    }

protected:
    using ValueDataType<Value>::ValueDataType;
};

}  // namespace graphics::datatype
