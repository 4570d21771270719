#pragma once

#include <boost/exception_ptr.hpp>

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/scalar/InvalidValueException.h"
#include "vyhost/objects/Object.h"

VY_MESSAGE_KEY(NORVIX::datatypes::PositiveWithZeroDataType, MustBeANumericScalar,
               "NORVIX:datatypes:PositiveWithZeroDataType:MustBeANumericScalar", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::PositiveWithZeroDataType, MustBeNotNaN,
               "NORVIX:datatypes:PositiveWithZeroDataType:MustBeNotNaN", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::PositiveWithZeroDataType, MustBeFinite,
               "NORVIX:datatypes:PositiveWithZeroDataType:MustBeFinite", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::PositiveWithZeroDataType, MustBeNotNegative,
               "NORVIX:datatypes:PositiveWithZeroDataType:MustBeNotNegative", 0);
/// The name of the expected value.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InvalidValueFor,
               "NORVIX:JavaConversion:InvalidValueFor", 1);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_OutsideRange0to1,
               "NORVIX:datatypes:OutsideRange0to1", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_OutsideRangeFiniteGreater0,
               "NORVIX:datatypes:OutsideRangeFiniteGreater0", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_OutsideRangeIntegerGreater0,
               "NORVIX:datatypes:OutsideRangeIntegerGreater0", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_OutsideRangeValidNumber,
               "NORVIX:datatypes:OutsideRangeValidNumber", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_invalidLightingStrength,
               "NORVIX:datatypes:invalidLightingStrength", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_invalidNoNaN,
               "NORVIX:datatypes:invalidNoNaN", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_invalidPositive,
               "NORVIX:datatypes:invalidPositive", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_invalidPositiveInteger,
               "NORVIX:datatypes:invalidPositiveInteger", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_invalidZeroToOne,
               "NORVIX:datatypes:invalidZeroToOne", 0);

namespace graphics::datatype {

struct ScalarRule;
struct ScalarKind;
template <class Scalar>
ScalarKind kindOf();

/// The identifier of every `ErrorMessage` of a number that breaks a rule.
inline constexpr const char* valueOutsideValidRange = "NORVIX:datatypes:valueOutsideValidRange";

VYDATATYPES_API double defaultOf(const ScalarRule& rule);
/// The number, or the rule's error: an `InvalidValueException`, or a rule's message key.
VYDATATYPES_API double checked(const ScalarRule& rule, double value);
/// The message is left alone when the number passes, and is not built when it is null.
VYDATATYPES_API bool meetsRule(const ScalarRule& rule, double value, ErrorMessage* message);
/// For a rule whose failures are message keys: the error is stored, not thrown.
VYDATATYPES_API bool meetsRule(const ScalarRule& rule, double value, boost::exception_ptr& error);

/// A real number that obeys the rule `Scalar::rule()`; `Failure` is how `isValid` tells why not.
/// It is one double, and lives in zero-filled memory.
template <class Scalar, class Failure = ErrorMessage*>
class RangedValue : public ZeroFilledAllocation {
public:
    RangedValue() : value_(defaultOf(Scalar::rule())) {}
    explicit RangedValue(double value) : value_(checked(Scalar::rule(), value)) {}

    double getValue() const { return value_; }
    bool operator==(const RangedValue& other) const { return value_ == other.value_; }

    static bool isValid(double value, Failure failure) {
        return meetsRule(Scalar::rule(), value, failure);
    }

protected:
    /// A number that the library's conversions have tested already.
    struct Tested {
        double value;
    };
    explicit RangedValue(Tested number) : value_(number.value) {}

private:
    double value_;
};

template <class Scalar, class Failure>
double asDouble(const RangedValue<Scalar, Failure>& value) {
    return value.getValue();
}

}  // namespace graphics::datatype

/// Declares the ranged scalar `Name`, with its data type and conversions; `hidden` is what else
/// is private, and `...` is the `Failure` of `RangedValue` where it is not an `ErrorMessage`.
#define VY_RANGED_SCALAR_CLASS(Name, hidden, ...)                                      \
    class VYDATATYPES_API Name : public RangedValue<Name __VA_OPT__(, ) __VA_ARGS__> { \
    public:                                                                            \
        using RangedValue::RangedValue;                                                \
        static const ScalarRule& rule();                                               \
                                                                                       \
    private:                                                                           \
        hidden friend class Name##MC;                                                  \
        friend class Name##SC;                                                         \
        template <class Scalar>                                                        \
        friend ScalarKind kindOf();                                                    \
    };                                                                                 \
    VY_DATA_TYPE(Name, ValueDataType<Name>);                                           \
    VY_CONVERSIONS(Name)

#define VY_RANGED_SCALAR(Name, ...) VY_RANGED_SCALAR_CLASS(Name, , __VA_ARGS__)

namespace graphics::datatype {

/// Its check is for its constructor alone.
VY_RANGED_SCALAR_CLASS(LightingStrength, using RangedValue::isValid;);
VY_RANGED_SCALAR(NoNaN);
VY_RANGED_SCALAR(Positive);
VY_RANGED_SCALAR(PositiveInteger);
/// Refuses with the messages of `PositiveInteger`.
VY_RANGED_SCALAR(PositiveIntegerWithZero);
VY_RANGED_SCALAR(PositiveWithZero, boost::exception_ptr&);
VY_RANGED_SCALAR(RealWithNoInfs);
VY_RANGED_SCALAR(ZeroToOne);

/// The throwers of this family's keys, for the conversions and for callers: each hands the error
/// to the legacy hook, then throws it.
[[noreturn]] VYDATATYPES_API void throwComplex(
    const NORVIX::vy::shaped_arrays::Complex& key = NORVIX::vy::shaped_arrays::Complex());
[[noreturn]] VYDATATYPES_API void throwMustBeANumericScalar(
    const NORVIX::datatypes::PositiveWithZeroDataType::MustBeANumericScalar& key =
        NORVIX::datatypes::PositiveWithZeroDataType::MustBeANumericScalar());
[[noreturn]] VYDATATYPES_API void throwInvalidValueFor(
    const component_NORVIX::catalog_JavaConversion::key_InvalidValueFor& key);
[[noreturn]] VYDATATYPES_API void throwOutsideRange0to1(
    const component_NORVIX::catalog_datatypes::key_OutsideRange0to1& key =
        component_NORVIX::catalog_datatypes::key_OutsideRange0to1());
[[noreturn]] VYDATATYPES_API void throwOutsideRangeFiniteGreater0(
    const component_NORVIX::catalog_datatypes::key_OutsideRangeFiniteGreater0& key =
        component_NORVIX::catalog_datatypes::key_OutsideRangeFiniteGreater0());
[[noreturn]] VYDATATYPES_API void throwOutsideRangeIntegerGreater0(
    const component_NORVIX::catalog_datatypes::key_OutsideRangeIntegerGreater0& key =
        component_NORVIX::catalog_datatypes::key_OutsideRangeIntegerGreater0());
[[noreturn]] VYDATATYPES_API void throwOutsideRangeValidNumber(
    const component_NORVIX::catalog_datatypes::key_OutsideRangeValidNumber& key =
        component_NORVIX::catalog_datatypes::key_OutsideRangeValidNumber());
[[noreturn]] VYDATATYPES_API void throwInvalidLightingStrength(
    const component_NORVIX::catalog_datatypes::key_invalidLightingStrength& key =
        component_NORVIX::catalog_datatypes::key_invalidLightingStrength());
[[noreturn]] VYDATATYPES_API void throwInvalidNoNaN(
    const component_NORVIX::catalog_datatypes::key_invalidNoNaN& key =
        component_NORVIX::catalog_datatypes::key_invalidNoNaN());
[[noreturn]] VYDATATYPES_API void throwInvalidPositive(
    const component_NORVIX::catalog_datatypes::key_invalidPositive& key =
        component_NORVIX::catalog_datatypes::key_invalidPositive());
[[noreturn]] VYDATATYPES_API void throwInvalidPositiveInteger(
    const component_NORVIX::catalog_datatypes::key_invalidPositiveInteger& key =
        component_NORVIX::catalog_datatypes::key_invalidPositiveInteger());
[[noreturn]] VYDATATYPES_API void throwInvalidZeroToOne(
    const component_NORVIX::catalog_datatypes::key_invalidZeroToOne& key =
        component_NORVIX::catalog_datatypes::key_invalidZeroToOne());

class PositiveVectorData;
class PositiveOrNanVectorData;

/// Sets the object's internal "Size" to a positive vector of the one number, so that its mode
/// stays as it is.
VYDATATYPES_API void filter_PositiveToPositiveVector(ovos::OvoInterfacePtr object,
                                                     const Positive& value);
/// The target holds a copy of a 1-by-1 array of the number, which is not tested again.
VYDATATYPES_API void convertPositiveToPositiveVector(const Positive& value,
                                                     PositiveVectorData& target);
VYDATATYPES_API void convertPositiveToPositiveOrNanVector(const Positive& value,
                                                          PositiveOrNanVectorData& target);

}  // namespace graphics::datatype
