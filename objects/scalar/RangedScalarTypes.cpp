// The eight ranged scalars: each is its rule. Where a number outside [0, 1] gets one text, whether
// or not it is finite, one check stands for both.

#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/scalar/RangedScalars.h"

#include "java/GenericJavaConverter.h"
#include "java/ValueTester.h"
#include "scalar/ScalarRule.h"

namespace graphics::datatype {
namespace {

namespace keys = component_NORVIX::catalog_datatypes;
namespace zero = NORVIX::datatypes::PositiveWithZeroDataType;

// These texts are shared: this one and the next serve three rules each, as a check's text or as
// parseText, so rewording one changes the messages of several types.
constexpr const char* finiteAboveZero = "Value should be a finite number greater than 0";
constexpr const char* positive = "Value should be greater than 0";
constexpr const char* validNumber = "Value should be a valid number";
constexpr const char* betweenZeroAndOne = "Value should be between 0 and 1";
constexpr const char* integer = "Value should be an integer";
// Used for numbers that fail the ZeroToOne check; text that cannot be parsed as a number gets
// betweenZeroAndOne instead.
constexpr const char* nanOrOutside = "Value is NaN, or out of range 0.0 <= value <= 1.0";

}  // namespace

// clang-format off

VY_DEFINE_RANGED_SCALAR(LightingStrength, {
    .name = "LightingStrength", .defaultValue = 0,
    .checks = {{zeroToOne(betweenZeroAndOne)}},
    .shapeError = hooked<keys::key_invalidLightingStrength>,
    .rangeError = hooked<keys::key_OutsideRange0to1>,
    .parseIdentifier = "NORVIX:datatypes:invalidValue_0_1", .parseText = betweenZeroAndOne,
    .javaNullName = "LightingStrength"});

// Both infinities pass, as the bounds of notNaN are infinite and inclusive; NaN fails because it
// compares false with either bound.
VY_DEFINE_RANGED_SCALAR(NoNaN, {
    .name = "NoNaN", .defaultValue = 0,
    .checks = {{notNaN(validNumber)}},
    .shapeError = hooked<keys::key_invalidNoNaN>,
    .rangeError = hooked<keys::key_OutsideRangeValidNumber>,
    .takesLogical = true,
    .parseIdentifier = "NORVIX:datatypes:invalidValueNoNaN", .parseText = validNumber,
    .javaNullName = "NoNaN", .javaClassRequired = true});

// Infinity of either sign stops at the first check, while −1 passes it and fails the second. The
// default is 1 because 0 would break the rule.
VY_DEFINE_RANGED_SCALAR(Positive, {
    .name = "Positive", .defaultValue = 1,
    .checks = {{finite(finiteAboveZero), aboveZero(positive)}},
    .shapeError = hooked<keys::key_invalidPositive>,
    .rangeError = hooked<keys::key_OutsideRangeFiniteGreater0>,
    .parseIdentifier = "NORVIX:datatypes:invalidValuePositive", .parseText = positive,
    .javaNullName = "Double data"});

// For 2.5 the first two checks pass and the third fails, as its floor is 2. The three checks fill
// the array in ScalarRule, so a fourth would need a larger one.
VY_DEFINE_RANGED_SCALAR(PositiveInteger, {
    .name = "PositiveInteger", .defaultValue = 1,
    .checks = {{finite(finiteAboveZero), aboveZero(positive), wholeNumber(integer)}},
    .shapeError = hooked<keys::key_invalidPositiveInteger>,
    .rangeError = hooked<keys::key_OutsideRangeIntegerGreater0>,
    .parseIdentifier = "NORVIX:datatypes:invalidValuePositiveInteger", .parseText = positive,
    .javaNullName = "PositiveInteger"});

// Differs from PositiveInteger in letting 0 through, which is also its default: 0 passes all three
// checks, and −1 fails the second.
VY_DEFINE_RANGED_SCALAR(PositiveIntegerWithZero, {
    .name = "PositiveIntegerWithZero", .defaultValue = 0,
    .checks = {{finite(finiteAboveZero), notBelowZero(positive), wholeNumber(integer)}},
    .shapeError = hooked<keys::key_invalidPositiveInteger>,
    .rangeError = hooked<keys::key_OutsideRangeIntegerGreater0>,
    .parseIdentifier = "NORVIX:datatypes:invalidValuePositiveIntegerWithZero",
    .parseText = positive,
    .javaNullName = "PositiveIntegerWithZero"});

// The NaN check must stay ahead of the finite one, which NaN fails too and would then be reported
// as not finite. With no rangeError, a bad number from an array raises the key of the check it
// failed.
VY_DEFINE_RANGED_SCALAR(PositiveWithZero, {
    .name = "PositiveWithZero", .defaultValue = 0,
    .checks = {{notNaN(refusal<zero::MustBeNotNaN>), finite(refusal<zero::MustBeFinite>),
                notBelowZero(refusal<zero::MustBeNotNegative>)}},
    .shapeError = hooked<zero::MustBeANumericScalar>,
    .javaNullName = "Double data"});

// NaN fails the finite check as well as the infinities. An array holding 1+2i passes on its real
// part and is then refused as complex, whereas one with a NaN real part gets the rangeError.
VY_DEFINE_RANGED_SCALAR(RealWithNoInfs, {
    .name = "RealWithNoInfs", .defaultValue = 0,
    .checks = {{finite(validNumber)}},
    .shapeError = hooked<keys::key_InvalidFiniteValue>,
    .rangeError = hooked<keys::key_InvalidFiniteValue>,
    .refusesComplex = true,
    .parseIdentifier = "NORVIX:datatypes:invalidValueRealWithNoInfs",
    .parseText = "Value should be a real number",
    .javaNullName = "RealWithNoInfs", .javaClassRequired = true});

// Both ends count as inside, so logical false and true are accepted as 0 and 1. From an array or
// Java, 1.5 raises the rangeError; from text, it raises an InvalidValueException with the check's
// own text.
VY_DEFINE_RANGED_SCALAR(ZeroToOne, {
    .name = "ZeroToOne", .defaultValue = 1,
    .checks = {{zeroToOne(nanOrOutside)}},
    .shapeError = hooked<keys::key_invalidZeroToOne>,
    .rangeError = [] { throwOutsideRangeNaN0to1(); },
    .takesLogical = true,
    .parseIdentifier = "NORVIX:datatypes:invalidValueZeroToOne", .parseText = betweenZeroAndOne,
    .javaNullName = "ZeroToOne", .javaClassRequired = true});

// clang-format on

// LightingStrength travels to Java as a host array.
VY_DEFINE_REGISTRATION(LightingStrength, GenericJavaConverter<LightingStrengthMC>);
// Registered directly, since VY_DEFINE_RANGED_JAVA would define a Java tester as well.
VY_DEFINE_REGISTRATION(PositiveWithZero, ScalarJavaConverter<PositiveWithZero>);
VY_DEFINE_RANGED_JAVA(NoNaN);
VY_DEFINE_RANGED_JAVA(Positive);
VY_DEFINE_RANGED_JAVA(PositiveInteger);
VY_DEFINE_RANGED_JAVA(PositiveIntegerWithZero);
VY_DEFINE_RANGED_JAVA(RealWithNoInfs);
VY_DEFINE_RANGED_JAVA(ZeroToOne);

}  // namespace graphics::datatype
