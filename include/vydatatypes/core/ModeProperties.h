#pragma once

#include "vydatatypes/core/MessageKey.h"
#include "vyhost/objects/Object.h"

/// The argument is the property's name as the caller gave it.
VY_MESSAGE_KEY(component_NORVIX::catalog_vy, key_ChildModePropNotFound,
               "NORVIX:vy:ChildModePropNotFound", 1);

/// Both raise ChildModePropNotFound when there is no object, or it has no such property.
namespace vy {

/// Whether the property holds the code 0 of a keyword type.
VYDATATYPES_API bool isModeAuto(ovos::OvoInterfacePtr object, const char* modeProperty);

/// Sets the property's internal form, whose name ends in "_I", to a copy of the value.
VYDATATYPES_API void setInternalPropertyValue(ovos::OvoInterfacePtr object, const char* property,
                                              ovos::OvoValue value);

}  // namespace vy
