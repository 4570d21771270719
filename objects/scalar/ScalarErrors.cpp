/*
 * Gives each message key of the ranged scalars a throwing function of its own, which takes the
 * finished key and passes it to throwError. The functions differ only in the type of key they
 * accept, so the key chosen by the caller decides the message.
 */
#include "vydatatypes/scalar/RangedScalars.h"

namespace graphics::datatype {

namespace keys = component_NORVIX::catalog_datatypes;
namespace zero = NORVIX::datatypes::PositiveWithZeroDataType;

void throwComplex(const NORVIX::vy::shaped_arrays::Complex& key) { throwError(key); }
void throwMustBeANumericScalar(const zero::MustBeANumericScalar& key) { throwError(key); }
void throwInvalidValueFor(
    const component_NORVIX::catalog_JavaConversion::key_InvalidValueFor& key) {
    throwError(key);
}
void throwOutsideRange0to1(const keys::key_OutsideRange0to1& key) { throwError(key); }
void throwOutsideRangeFiniteGreater0(const keys::key_OutsideRangeFiniteGreater0& key) {
    throwError(key);
}
void throwOutsideRangeIntegerGreater0(const keys::key_OutsideRangeIntegerGreater0& key) {
    throwError(key);
}
void throwOutsideRangeValidNumber(const keys::key_OutsideRangeValidNumber& key) { throwError(key); }
void throwInvalidLightingStrength(const keys::key_invalidLightingStrength& key) { throwError(key); }
void throwInvalidNoNaN(const keys::key_invalidNoNaN& key) { throwError(key); }
void throwInvalidPositive(const keys::key_invalidPositive& key) { throwError(key); }
// The PositiveInteger and PositiveIntegerWithZero rules both name this key as their shapeError, so
// its message has to suit the two types.
void throwInvalidPositiveInteger(const keys::key_invalidPositiveInteger& key) { throwError(key); }
void throwInvalidZeroToOne(const keys::key_invalidZeroToOne& key) { throwError(key); }

}  // namespace graphics::datatype
