#pragma once

#include <memory>
#include <string>

#include "vydatatypes/core/JavaConverter.h"
#include "vyhost/objects/DataType.h"

namespace graphics::datatype {

/// An array-backed value as a reference to its array. An array from Java passes the type's
/// conversion from host arrays.
class ShapedArrayJavaConverter : public AbstractJavaConverter {
public:
    ShapedArrayJavaConverter(const ovos::OvoDataType* type, const char* qualifiedName);

    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;

    const std::string& getTypeName() const { return typeName_; }

private:
    std::string typeName_;
    std::string qualifiedName_;
};

/// A new converter for an array-backed type: one of its own if it has one, otherwise the above.
std::unique_ptr<ovos::JavaTypeConversion> makeShapedArrayJavaConverter(
    const ovos::OvoDataType* type, const char* qualifiedName);

/// The same, except that a type's own converter is one shared object, which nobody may delete.
ovos::JavaTypeConversion* createShapedArrayJavaConverter(const ovos::OvoDataType* type,
                                                         const char* qualifiedName);

/// As a static object, gives the type of that name a converter of its own from the library's
/// loading.
struct OwnJavaConverter {
    OwnJavaConverter(const char* typeName, ovos::JavaTypeConversion* (*make)());
};

}  // namespace graphics::datatype

/// Gives the shaped type `Name` the converter `<Name>JavaConverter`.
#define VY_OWN_JAVA_CONVERTER(Name)                         \
    static const OwnJavaConverter own##Name##JavaConverter( \
        #Name, []() -> ovos::JavaTypeConversion* { return new Name##JavaConverter; })
