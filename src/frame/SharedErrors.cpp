#include "vydatatypes/core/SharedErrors.h"

namespace graphics::datatype {

namespace keys = component_NORVIX::catalog_datatypes;

void throwInvalidEnumValue(const keys::key_InvalidEnumValue& key) { throwError(key); }
void throwInvalidEnumValueFor(const keys::key_InvalidEnumValueFor& key) { throwError(key); }
void throwInvalidValue(const keys::key_InvalidValue& key) { throwError(key); }
void throwInvalidFiniteValue(const keys::key_InvalidFiniteValue& key) { throwError(key); }
void throwOutsideRangeNaN0to1(const keys::key_OutsideRangeNaN0to1& key) { throwError(key); }

void throwOutOfMemory(
    const component_NORVIX::component_vy::catalog_datatypes::key_OutOfMemory& key) {
    throwError(key);
}

void throwMissingNotSupported() { throwDirectly<NORVIX::string::MissingNotSupported>(); }

}  // namespace graphics::datatype
