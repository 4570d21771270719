#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vydatatypes/core/StyledValue.h"

namespace graphics::datatype {

/// The codes of a list of keywords, which may be empty.
class KeywordList {
public:
    std::size_t getLength() const { return codes_.size(); }
    /// Pads with the code 0.
    void setLength(std::size_t length) { codes_.resize(length); }
    const std::vector<int>& codes() const { return codes_; }

protected:
    explicit KeywordList(std::vector<int> codes) : codes_(std::move(codes)) {}

    std::vector<int> codes_;
};

/// A list of the keywords of `Cfg::Style`; at first the one keyword `Cfg::defaultStyle`.
template <class Cfg>
class EnumVector : public KeywordList {
public:
    using Style = typename Cfg::Style;
    using Code = typename Style::value;

    // Read as a value: a DLL client cannot bind a reference to a constant of the DLL.
    EnumVector() : EnumVector(static_cast<Code>(Cfg::defaultStyle)) {}
    explicit EnumVector(const Code& code) : KeywordList({code}) {}
    explicit EnumVector(const std::vector<Code>& codes)
        : KeywordList({codes.begin(), codes.end()}) {}

    bool operator==(const EnumVector& other) const { return codes_ == other.codes_; }

    /// Both throw `std::out_of_range` beyond the length.
    Code getStyle(std::size_t index) const { return static_cast<Code>(codes_.at(index)); }
    void setStyle(Code code, std::size_t index) { codes_.at(index) = code; }
};

/// What a type of keyword lists does, whatever its keywords.
struct VYDATATYPES_API KeywordListType {
    const char* name;
    const StyleBase& (*style)();
    /// Of the keys of the display names.
    const char* labelPrefix;
    /// Raises the error for a text that is no keyword.
    void (*refuseKeyword)(const std::string& text, const StyleBase& style);
    /// The codes in a host array, which may be null.
    std::vector<int> (*readArray)(const KeywordListType& type, const qaArray_tag* array);

    int codeOf(const char* text) const;
    /// One keyword as a char row, any other number as a cell row.
    qaArray_tag* toArray(const KeywordList* list) const;
    /// Empty unless the list has exactly one keyword.
    char* toText(const KeywordList* list) const;
};

/// The operations of the type of `EnumVector<Cfg>`, which `Cfg::type` describes.
template <class Cfg>
class EnumVectorHelper {
public:
    using Value = typename Cfg::Value;
    using Code = typename Value::Code;

    static ovos::OvoValue from_qaArray(ovos::OvoValue array) {
        std::vector<Code> codes;
        for (const int code : Cfg::type.readArray(Cfg::type, array.as<const qaArray_tag>()))
            codes.push_back(static_cast<Code>(code));
        return new Value(codes);
    }
    static ovos::OvoValue to_qaArray(ovos::OvoValue value) {
        return Cfg::type.toArray(value.as<const Value>());
    }

    /// The text is one keyword, and is never split.
    static ovos::OvoValue getEnumArrayFromString(const char* text) {
        return new Value(getEnumValueFromString(text));
    }
    static ovos::OvoValue fromString(ovos::OvoValue text) {
        return getEnumArrayFromString(text.as<const char>());
    }
    static ovos::OvoValue toString(ovos::OvoValue value) {
        return Cfg::type.toText(value.as<const Value>());
    }

    static Code getEnumValueFromString(const char* text) {
        return static_cast<Code>(Cfg::type.codeOf(text));
    }
    /// New text; null for a code without keyword.
    static char* getStringFromEnum(Code code) {
        return utStrdup(Cfg::type.style().keywordOf(code));
    }
    static void throwInvalidEnumError(const std::string& text, const StyleBase& style) {
        Cfg::type.refuseKeyword(text, style);
    }

    static ovos::OvoValue getDefaultValue() { return dataType().getDefaultValue(); }
    static bool isEqual(ovos::OvoValue first, ovos::OvoValue second) {
        return dataType().isEqual(first, second);
    }
    static ovos::OvoValue copy(ovos::OvoValue value) { return dataType().copy(value); }
    static void destroy(ovos::OvoValue value) { dataType().destroy(value); }

private:
    static const ovos::OvoDataType& dataType() { return *Cfg::DataType::getType(); }
};

}  // namespace graphics::datatype

/// The configuration `Cfg` of the list type `Name`, whose values are of class `...` and start as
/// the keyword `Default` of `<Name>Style`.
#define VY_KEYWORD_LIST_CONFIGURATION(Name, Cfg, Default, ...)          \
    class VYDATATYPES_API Name##DataType;                               \
    struct VYDATATYPES_API Cfg {                                        \
        using Style = Name##Style;                                      \
        using Value = __VA_ARGS__;                                      \
        using DataType = Name##DataType;                                \
        static constexpr Style::value defaultStyle = Style::k##Default; \
        static const KeywordListType type;                              \
    }
