/*
 * Converts array-backed values to and from Java array references, and picks the converter for a
 * type. Static OwnJavaConverter objects fill a map by type name; the two factory functions look
 * there first and fall back to a ShapedArrayJavaConverter. They differ in ownership: one makes a
 * new object in either case, the other lends the map's shared object when the type has an entry.
 */
#include "java/ShapedArrayJavaConverter.h"

#include <map>
#include <string_view>

#include "vydatatypes/core/ArrayBase.h"
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/Registration.h"

#include "java/GenericJavaConverter.h"
#include "java/JavaInput.h"

namespace graphics::datatype {
namespace {

struct Own {
    ovos::JavaTypeConversion* (*make)();
    std::unique_ptr<ovos::JavaTypeConversion> shared;
};

/// By type name. Written only while the library loads.
std::map<std::string_view, Own>& ownConverters() {
    // A local static is built on first use, so registrations from static objects in other source
    // files work whatever order those run in.
    static std::map<std::string_view, Own> converters;
    return converters;
}

const Own* ownConverterOf(const ovos::OvoDataType* type) {
    const auto found = ownConverters().find(type->getName());
    return found == ownConverters().end() ? nullptr : &found->second;
}

}  // namespace

ShapedArrayJavaConverter::ShapedArrayJavaConverter(const ovos::OvoDataType* type,
                                                   const char* qualifiedName)
    : typeName_(type->getName()), qualifiedName_(orEmpty(qualifiedName)) {}

ovos::OvoValue ShapedArrayJavaConverter::to(ovos::OvoValue value) const {
    return arrayToJava(value.isNull() ? nullptr : value.as<const ArrayBase>()->getPtr());
}

ovos::OvoValue ShapedArrayJavaConverter::from(ovos::OvoValue other) const {
    const jobject object = javaObjectOf(other);
    // A null object skips the class check and goes on to arrayFromJava, while an object of another
    // class is refused here.
    if (object && !isJavaInstance(getEnv(), object, javaArrayRef)) {
        throwInputParameterInstance(java_keys::key_InputParameterInstance(javaArrayRef.dotted));
    }
    return registeredConversion("any", qualifiedName_.c_str()).from(arrayFromJava(object).get());
}

const char* ShapedArrayJavaConverter::getJavaTypeName() const { return javaArrayRef.dotted; }

OwnJavaConverter::OwnJavaConverter(const char* typeName, ovos::JavaTypeConversion* (*make)()) {
    // The key is a view, not a copy, so the name must live as long as the map, as a string literal
    // does. Registering a name again replaces the entry and deletes its earlier shared converter.
    ownConverters()[typeName] = {make, std::unique_ptr<ovos::JavaTypeConversion>(make())};
}

std::unique_ptr<ovos::JavaTypeConversion> makeShapedArrayJavaConverter(
    const ovos::OvoDataType* type, const char* qualifiedName) {
    if (const Own* own = ownConverterOf(type))
        return std::unique_ptr<ovos::JavaTypeConversion>(own->make());
    return std::make_unique<ShapedArrayJavaConverter>(type, qualifiedName);
}

ovos::JavaTypeConversion* createShapedArrayJavaConverter(const ovos::OvoDataType* type,
                                                         const char* qualifiedName) {
    if (const Own* own = ownConverterOf(type)) return own->shared.get();
    return new ShapedArrayJavaConverter(type, qualifiedName);
}

ovos::JavaTypeConversion* ArrayBase::createJavaConverter(const ovos::OvoDataType* type,
                                                         const char* typeName) {
    return createShapedArrayJavaConverter(type, typeName);
}

}  // namespace graphics::datatype
