/*
 * Joins a data type with a table of keywords. Questions about values, such as copying, comparing
 * and storage, go to the data type; questions about names go to the table. The functions at the
 * end build the errors for bad input, which list the visible keywords.
 */
#include "vydatatypes/core/TypedEnumStringType.h"

#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/SharedErrors.h"

#include "java/EnumJavaConverter.h"

namespace graphics::datatype {

using ovos::OvoValue;
using Type = VYTypedEnumStringType;
namespace keys = component_NORVIX::catalog_datatypes;

Type::VYTypedEnumStringType(ovos::OvoDataType* valueType)
    : valueType_(valueType), table_(VYEnumerationType::createObjectTypeEnumeration(valueType)) {}

Type::~VYTypedEnumStringType() = default;

ovos::JavaTypeConversion* Type::createJavaConverter(const Type* type, const char* qualifiedName) {
    return new EnumJavaConverter(type, qualifiedName);
}

const char* Type::getDeclarationName() const { return valueType_->getDeclarationName(); }
const char* Type::getName() const { return valueType_->getName(); }
const char* Type::getDescription() const { return valueType_->getDescription(); }
const char* Type::getDetailedDescription() const { return valueType_->getDetailedDescription(); }
// Comes from the data type and is not looked up among the keywords.
OvoValue Type::getDefaultValue() const { return valueType_->getDefaultValue(); }
ovos::OvoStorageType Type::getStorageType() const { return valueType_->getStorageType(); }
const char* Type::getCategoryName() const { return valueType_->getCategoryName(); }
std::size_t Type::getSizeInBits() const { return valueType_->getSizeInBits(); }
// Only the data type's own check runs; a value without a keyword is not refused by the table here.
void Type::checkValue(OvoValue value) const { valueType_->checkValue(value); }
bool Type::isEqual(OvoValue first, OvoValue second) const {
    return valueType_->isEqual(first, second);
}
ovos::OvoOrderRelation Type::compare(OvoValue first, OvoValue second) const {
    return valueType_->compare(first, second);
}
std::size_t Type::getValueSizeInBytes(OvoValue value) const {
    return valueType_->getValueSizeInBytes(value);
}
// The result belongs to the caller, apart from the table's own values, and is freed with
// `destroy`.
OvoValue Type::copy(OvoValue value) const { return valueType_->copy(value); }
OvoValue Type::copyInternal(OvoValue value) const { return valueType_->copyInternal(value); }
void Type::destroy(OvoValue value) const { valueType_->destroy(value); }
void Type::destroyInternal(OvoValue value) const { valueType_->destroyInternal(value); }
std::size_t Type::getHashCode(OvoValue value) const { return valueType_->getHashCode(value); }
bool Type::canContainInterfaces() const { return valueType_->canContainInterfaces(); }
void Type::getReference(OvoValue value) const { valueType_->getReference(value); }
void Type::releaseReference(OvoValue value) const { valueType_->releaseReference(value); }
ovos::Enumeration<ovos::OvoInterface*> Type::getInterfaces(OvoValue value) const {
    return valueType_->getInterfaces(value);
}

// Gives only the visible values, and lends them: they still belong to the table.
ovos::Enumeration<OvoValue> Type::getPossibleValues() const { return table_->getPossibleValues(); }
int Type::getEnumLength() const { return table_->getEnumLength(); }
// Null when no keyword has this value.
const char* Type::getEnumString(OvoValue value) const { return table_->getEnumString(value); }
// Returns the table's own value, or null for an unknown or ambiguous name. Callers that keep it
// pass it through `copy` first.
OvoValue Type::getEnumValue(const char* name) const { return table_->getEnumValue(name); }
OvoValue Type::getEnumValue(const char* name, bool warn) const {
    return table_->getEnumValue(name, warn);
}
bool Type::isValidEnumName(const char* name) const { return table_->isValidEnumName(name); }
bool Type::isEnumNameAmbiguous(const char* name) const { return table_->isEnumNameAmbiguous(name); }
ovos::EnumerationStatus Type::getEnumVisibility(const char* name) const {
    return table_->getEnumVisibility(name);
}
// The table created in the constructor inherits the base behavior: the flag is ignored and the
// message is null.
void Type::setGrandfatheredWarningFlag(const char* name) {
    table_->setGrandfatheredWarningFlag(name);
}
const char* Type::getEnumGrandfatheredMessage(const char* name) const {
    return table_->getEnumGrandfatheredMessage(name);
}
const std::vector<std::string>& Type::getEnumStrings() const { return table_->getEnumStrings(); }
// Passes ownership of both the value and the warning to the table, which also frees them if adding
// fails. The caller must not destroy either afterwards.
void Type::addElement(OvoValue value, const char* name, EnumValueWarningMessage* warning) {
    table_->addElement(value, name, warning);
}
void Type::addElement(OvoValue value, const char* name, ovos::EnumerationStatus status) {
    table_->addElement(value, name, status);
}
void Type::addElement(OvoValue value, const char* name) { table_->addElement(value, name); }

// Quotes each visible keyword and joins them, so "on" and "off" give 'on' | 'off'. A table with no
// visible values gives empty text.
std::string getPossibleValuesText(const VYEnumerationType& table) {
    std::string text;
    for (auto values = table.getPossibleValues(); values.hasMoreElements();) {
        text.append("'").append(orEmpty(table.getEnumString(values.nextElement()))).append("'");
        // Asked after `nextElement`, so the separator is written only when another value follows.
        if (values.hasMoreElements()) text += " | ";
    }
    return text;
}

std::string getPossibleValuesText(const Type& type) { return getPossibleValuesText(type.table()); }

// For text that matches no keyword; the message repeats that text beside the permitted keywords.
void errorForInvalidEnumValue(const char* text, const Type& type) {
    throwInvalidEnumValue(keys::key_InvalidEnumValue(text, getPossibleValuesText(type)));
}

// For input that is not a single text, so the message has only the permitted keywords to show.
void errorForInvalidEnumValueFor(const Type& type) {
    throwInvalidEnumValueFor(keys::key_InvalidEnumValueFor(getPossibleValuesText(type)));
}

// Used for empty text, which is reported apart from an unknown keyword.
void errorForInvalidValue(const Type& type) {
    throwInvalidValue(keys::key_InvalidValue(getPossibleValuesText(type)));
}

}  // namespace graphics::datatype
