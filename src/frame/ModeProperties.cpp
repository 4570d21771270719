/*
 * Reads and writes object properties by name, for mode properties and for those ending in "_I".
 * Both entry points go through one lookup that throws when the property cannot be found.
 */
#include "vydatatypes/core/ModeProperties.h"

#include <string>

#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/TypedEnumStringType.h"
#include "vyhost/objects/Property.h"

namespace vy {
namespace {

using namespace graphics::datatype;

/// The object's class keeps the description alive.
const ovos::OvoPropInfo& requireProperty(const ovos::OvoInterfacePtr& object,
                                         const std::string& name, const char* reportedName) {
    // A null object ends in the same error as an unknown property name.
    const ovos::OvoPropInfo* property =
        object ? ovos::OvoPropInfoPtrHelper::getObject(
                     object->findPropInfo(ovos::internal::makeInterned(name)))
               : nullptr;
    if (!property)
        throwError(component_NORVIX::catalog_vy::key_ChildModePropNotFound(reportedName));
    return *property;
}

}  // namespace

bool isModeAuto(ovos::OvoInterfacePtr object, const char* modeProperty) {
    const ovos::OvoPropInfo& mode = requireProperty(object, orEmpty(modeProperty), modeProperty);
    if (!dynamic_cast<const VYTypedEnumStringType*>(mode.getDataType())) return false;
    const ovos::OwnedValue value = mode.getValue(object);
    // The null test guards the dereference that follows; a null value counts as not auto, and only
    // a stored 0 counts as auto.
    return !value.get().isNull() && *value.as<const signed char>() == 0;
}

void setInternalPropertyValue(ovos::OvoInterfacePtr object, const char* property,
                              ovos::OvoValue value) {
    std::string name = orEmpty(property);
    // "Color" becomes "Color_I", while "Color_I" stays as it is. An error still reports the name
    // the caller passed.
    if (!name.ends_with("_I")) name += "_I";
    requireProperty(object, name, property).setValue(object, value);
}

}  // namespace vy
