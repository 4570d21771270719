#include "java/EnumJavaConverter.h"

#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/Registration.h"

#include "java/CategoricalVariable.h"

namespace graphics::datatype {
namespace {

int codeOf(ovos::OvoValue value) { return *value.as<const signed char>(); }

}  // namespace

EnumJavaConverter::EnumJavaConverter(const VYTypedEnumStringType* type, const char* qualifiedName)
    : type_(type), typeName_(type->getName()), qualifiedName_(orEmpty(qualifiedName)) {}

ovos::OvoValue EnumJavaConverter::to(ovos::OvoValue value) const {
    if (value.isNull() || !type_->getEnumString(value)) return nullptr;
    const auto categories = categoriesOf(type_->table(), displayNamePrefix(qualifiedName_), codeOf);
    return newCategoricalVariable(getEnv(), codeOf(value), categories).release();
}

ovos::OvoValue EnumJavaConverter::from(ovos::OvoValue object) const {
    if (object.isNull()) throwError(java_keys::key_NullEnumerated(typeName_));
    const std::string label = labelOfCategoricalVariable(getEnv(), javaObjectOf(object));
    return registeredConversion("asciiString", qualifiedName_.c_str()).from(label.c_str());
}

const char* EnumJavaConverter::getJavaTypeName() const { return javaCategoricalVariable.dotted; }

}  // namespace graphics::datatype
