#include "RegisterGeneratedOVOSClasses.h"

#include "vydatatypes/Export.h"

// Declared here so that this file need not read the headers of all the types.
namespace graphics::datatype {
#define VY_TYPE(Name) VYDATATYPES_API void register##Name##DataType();
#include "RegistrationOrder.inc"
#undef VY_TYPE
}  // namespace graphics::datatype

vydatatypes::RegisterGeneratedOVOSClasses::RegisterGeneratedOVOSClasses() {
#define VY_TYPE(Name) graphics::datatype::register##Name##DataType();
#include "RegistrationOrder.inc"
#undef VY_TYPE
}
