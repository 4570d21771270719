#pragma once

#include <string>

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/gui/NStrings.h"
#include "vyhost/gui/UTF16String.h"

// The types whose values are plain texts or lists of texts, without a value class of their own.

VY_MESSAGE_KEY(NORVIX::datatypes::UTF16StringDataType, ArrayClass,
               "NORVIX:datatypes:UTF16StringDataType:ArrayClass", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::UTF16StringDataType, NumberOfStrings,
               "NORVIX:datatypes:UTF16StringDataType:NumberOfStrings", 0);

VY_MESSAGE_KEY(NORVIX::datatypes::PrintfFormatDataType, UnsupportedType,
               "NORVIX:datatypes:PrintfFormatDataType:UnsupportedType", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::PrintfFormatDataType, DynamicNumber,
               "NORVIX:datatypes:PrintfFormatDataType:DynamicNumber", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::PrintfFormatDataType, NumberTooLarge,
               "NORVIX:datatypes:PrintfFormatDataType:NumberTooLarge", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::PrintfFormatDataType, InvalidFormat,
               "NORVIX:datatypes:PrintfFormatDataType:InvalidFormat", 0);

// Raised under the identifier "NORVIX:class:NORVIXConversionError".
VY_MESSAGE_KEY(component_NORVIX::component_vy::catalog_set_chck, key_ExpectedNonEmptyString,
               "NORVIX:vy:set_chck:ExpectedNonEmptyString", 0);
VY_MESSAGE_KEY(component_NORVIX::component_vy::catalog_set_chck, key_ExpectedSingleLineString,
               "NORVIX:vy:set_chck:ExpectedSingleLineString", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InvalidFontName,
               "NORVIX:JavaConversion:InvalidFontName", 0);

namespace graphics::datatype {

/// Returns when the format holds exactly one conversion and nothing that the printf parser
/// refuses; otherwise raises one of the PrintfFormatDataType errors.
VYDATATYPES_API void validatePrintfFormat(const std::u16string& format);

/// A data type of zero-terminated texts made with `Duplicate` and freed with `utFree`; null is a
/// value too, equal only to null.
template <class Char, Char* (*Duplicate)(const Char*), bool (*Equal)(const Char*, const Char*)>
class DuplicatedTextDataType : public DataTypeBase {
public:
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override {
        if (first.isNull() || second.isNull()) return first.isNull() && second.isNull();
        return Equal(first.as<const Char>(), second.as<const Char>());
    }
    ovos::OvoValue copy(ovos::OvoValue value) const override {
        return value.isNull() ? nullptr : Duplicate(value.as<const Char>());
    }
    void destroy(ovos::OvoValue value) const override { utFree(value.as<Char>()); }

protected:
    using DataTypeBase::DataTypeBase;
};

VYDATATYPES_API bool sameTextIgnoringCase(const char* first, const char* second);
VYDATATYPES_API bool equalTexts(const char16_t* first, const char16_t* second);

/// Compares the formats of the lists as well as their texts.
class VYDATATYPES_API NStringsValueDataType : public ValueDataType<NStrings> {
public:
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;

protected:
    using ValueDataType::ValueDataType;
};

/// A `gui_objects::UTF16String`: one text, which may hold NULs.
VY_DATA_TYPE(UTF16String, ValueDataType<gui_objects::UTF16String>);
VY_CONVERSIONS(UTF16String);

/// A `std::u16string` that holds one printf conversion.
VY_DATA_TYPE(PrintfFormat, ValueDataType<std::u16string>);
VY_CONVERSIONS(PrintfFormat);

/// A zero-terminated `char16_t` text; at first "FixedWidth".
VY_DATA_TYPE(FontName, DuplicatedTextDataType<char16_t, utf16_strdup, equalTexts>);
VY_CONVERSIONS(FontName);

/// A zero-terminated `char` text whose equality ignores the case of ASCII letters; at first null.
VY_DATA_TYPE(CaseInsensitiveString, DuplicatedTextDataType<char, utStrdup, sameTextIgnoringCase>);
VY_CONVERSIONS(CaseInsensitiveString);

/// A host `NStrings` list.
VY_DATA_TYPE(NStrings, NStringsValueDataType);
VY_CONVERSIONS(NStrings);

}  // namespace graphics::datatype
