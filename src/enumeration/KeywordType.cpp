/*
 * Builds keyword types from rows, registers them, and converts their values to and from host
 * arrays and C text. Reading looks the text up in the type's table and copies the value found, as
 * the table keeps its own.
 */
#include "vydatatypes/core/KeywordType.h"

#include "vydatatypes/core/TextArrays.h"

namespace graphics::datatype {

using ovos::OvoValue;

OvoValue KeywordArrayConversion::to(OvoValue value) const {
    return cache_.getQaArrayStringFor(value);
}

OvoValue KeywordArrayConversion::from(OvoValue other) const {
    const auto* array = other.as<const qaArray_tag>();
    if (!array) return nullptr;
    // A cell array with one element is read as that element.
    if (qaIsCell(array) && qaGetNumberOfElements(array) == 1) array = qaGetCell(array, 0);

    const std::optional<std::string> text = scalarTextOf(array);
    // Three failures have separate errors: no scalar text, empty text, and text that matches no
    // keyword.
    if (!text) errorForInvalidEnumValueFor(*type_);
    if (text->empty()) errorForInvalidValue(*type_);

    const OvoValue value = type_->getEnumValue(text->c_str(), true);
    if (value.isNull()) errorForInvalidEnumValue(text->c_str(), *type_);
    return type_->copy(value);
}

OvoValue KeywordTextConversion::to(OvoValue value) const {
    return value.isNull() ? nullptr : utStrdup(type_->getEnumString(value));
}

// Null text is refused here, whereas a null array converts to a null value.
OvoValue KeywordTextConversion::from(OvoValue other) const {
    const char* text = other.as<const char>();
    const OvoValue value = text ? type_->getEnumValue(text) : nullptr;
    if (value.isNull()) errorForInvalidEnumValue(text, *type_);
    return type_->copy(value);
}

VYTypedEnumStringType* createKeywordType(std::unique_ptr<ovos::OvoDataType> valueType,
                                         std::initializer_list<KeywordRow> rows) {
    std::unique_ptr<VYTypedEnumStringType> type(new VYTypedEnumStringType(valueType.release()));
    for (const KeywordRow& row : rows) {
        const EnumBase code(static_cast<signed char>(row.code));
        // `code` is a local, so the table is given a copy, which it then owns.
        type->addElement(type->copy(&code), row.keyword, row.status);
    }
    return type.release();
}

void registerKeywordType(VYTypedEnumStringType* type, const char* qualifiedName) {
    std::unique_ptr<ovos::JavaTypeConversion> java(
        VYTypedEnumStringType::createJavaConverter(type, qualifiedName));
    registerType(type, std::make_unique<KeywordArrayConversion>(type),
                 std::make_unique<KeywordTextConversion>(type), std::move(java));
}

}  // namespace graphics::datatype
