#pragma once

#include <memory>

#include "vydatatypes/Export.h"
#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/DataType.h"
#include "vyhost/objects/Package.h"

/// The package of all the library's types, as a literal that can be joined to others.
#define VY_PACKAGE_NAME "norvix.graphics.datatype"

namespace graphics::datatype {

/// Given the dotted name of a namespace that is being created, gives a text that describes it.
using DescriptionCallback = const char* (*)(const char* name);

/// The namespace of that dotted name, created with its missing parents when there is none.
/// Null when the host does not create it. Null texts count as empty.
VYDATATYPES_API ovos::OvoPackage* register_namespace(const char* name,
                                                     DescriptionCallback description,
                                                     DescriptionCallback detailedDescription);
VYDATATYPES_API ovos::OvoPackage* register_package(const char* name,
                                                   DescriptionCallback description,
                                                   DescriptionCallback detailedDescription);

/// Adds the type to the package, creating that if need be; without a package name it becomes a
/// global type.
VYDATATYPES_API void register_datatype(const char* packageName, DescriptionCallback description,
                                       DescriptionCallback detailedDescription, const char* unused,
                                       ovos::OvoDataType* type);

/// The descriptions of the library's own package.
const char* getPackageDescription(const char* name);
const char* getPackageDetailedDescription(const char* name);

VYDATATYPES_API void registerInDatatypePackage(ovos::OvoDataType* type);

/// Adds the type to the library's package, then its conversions from "any" and "asciiString" and
/// its Java conversion.
VYDATATYPES_API void registerType(ovos::OvoDataType* type,
                                  std::unique_ptr<ovos::OvoTypeConversion> arrayConversion,
                                  std::unique_ptr<ovos::OvoTypeConversion> textConversion,
                                  std::unique_ptr<ovos::JavaTypeConversion> javaConversion);

/// The current engine's conversion between two named forms. Raises an error when there is none, as
/// in an engine that has not been initialised.
VYDATATYPES_API const ovos::OvoTypeConversion& registeredConversion(const char* other,
                                                                    const char* type);
/// The same for the Java conversion of a qualified type name.
VYDATATYPES_API const ovos::JavaTypeConversion& registeredJavaConversion(const char* type);
/// The current engine's data type of that qualified name. Raises an error when there is none.
VYDATATYPES_API const ovos::OvoDataType& registeredDataType(const char* type);

}  // namespace graphics::datatype
