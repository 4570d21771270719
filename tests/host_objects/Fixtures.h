/*
 * Short forms for making an identifier and looking up a type by name.
 */
#pragma once

#include "vyhost/objects/Repository.h"

inline ovos::OvoId id(const char* name) { return ovos::internal::makeInterned(name); }
inline ovos::OvoDataType* typeNamed(const char* name) {
    return ovos::OvoTypeRepository::getType(id(name));
}
