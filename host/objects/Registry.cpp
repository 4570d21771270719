#include "objects/Registry.h"

#include "vyhost/objects/Repository.h"

#include "java/ArrayRef.h"
#include "java/HandleBean.h"
#include "objects/BuiltInTypes.h"

using ovos::internal::makeInterned;

namespace vyhost {

// Everything that an engine starts with is added here. The registry is not current yet, so the
// public functions of the repository must not be called.
Registry::Registry() {
    const ovos::OvoId any = makeInterned("any");
    const ovos::OvoId asciiString = makeInterned("asciiString");
    const ovos::OvoId unicodeString = makeInterned("unicodeString");
    const ovos::OvoId categorical = makeInterned("categorical");

    types.add(any, anyType());
    types.add(asciiString, asciiStringType());
    types.add(unicodeString, unicodeStringType());
    conversions.add({any, asciiString}, makeArrayTextConversion());
    javaConversions.add(any, std::make_unique<java::GenericConversion>());
    javaConversions.add(makeInterned("handle scalar"),
                        std::make_unique<java::HandleBeanConversion>());
    conversions.add({any, unicodeString}, makeArrayUnicodeConversion());
    classes.add(categorical, RegisteredClass::define(categorical, makeCategoricalClassInfo()));
    Namespace::ensure(*this, "norvix.ui.internal");
}

bool Registry::destroyOne() {
    return conversions.take() || javaConversions.take() || classes.take() || namespaces.take();
}

}  // namespace vyhost

namespace ovos {

using vyhost::Registry;

OvoTypeConversion::~OvoTypeConversion() = default;

void OvoTypeRepository::addConversion(OvoId other, OvoId type, OvoTypeConversion* conversion) {
    std::unique_ptr<OvoTypeConversion> owned(conversion);
    Registry::current().conversions.add({other, type}, std::move(owned));
}

OvoTypeConversion* OvoTypeRepository::getConversion(OvoId other, OvoId type) {
    return Registry::current().conversions.find({other, type});
}

void OvoTypeRepository::addGlobalType(OvoDataType* type) {
    if (type) Registry::current().types.add(makeInterned(type->getName()), type);
}

OvoDataType* OvoTypeRepository::getType(OvoId name) { return Registry::current().types.find(name); }

void JavaTypeConversion::addConversion(OvoId type, JavaTypeConversion* conversion) {
    std::unique_ptr<JavaTypeConversion> owned(conversion);
    Registry::current().javaConversions.add(type, std::move(owned));
}

JavaTypeConversion* JavaTypeConversion::getConversion(OvoId type) {
    return Registry::current().javaConversions.find(type);
}

}  // namespace ovos
