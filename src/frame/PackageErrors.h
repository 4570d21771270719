/*
 * Declares the missing-package error and its throwing function, which never returns, so callers
 * may use the package after their check.
 */
#pragma once

#include "vydatatypes/core/MessageKey.h"

VY_MESSAGE_KEY(component_NORVIX::catalog_vy, key_OVOSPackageNotFound,
               "NORVIX:vy:OVOSPackageNotFound", 1);

namespace graphics::datatype {

[[noreturn]] void throwOVOSPackageNotFound(
    const component_NORVIX::catalog_vy::key_OVOSPackageNotFound& key);

}  // namespace graphics::datatype
