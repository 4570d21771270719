// The eight ranged scalars: each is its rule.

#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/scalar/RangedScalars.h"

#include "java/GenericJavaConverter.h"
#include "java/ValueTester.h"
#include "scalar/ScalarRule.h"

namespace graphics::datatype {
namespace {

namespace keys = component_NORVIX::catalog_datatypes;
namespace zero = NORVIX::datatypes::PositiveWithZeroDataType;
using enum ScalarCheck::Test;

constexpr const char* finiteAboveZero = "Value should be a finite number greater than 0";
constexpr const char* aboveZero = "Value should be greater than 0";
constexpr const char* validNumber = "Value should be a valid number";
constexpr const char* zeroToOne = "Value should be between 0 and 1";
constexpr const char* whole = "Value should be an integer";
constexpr const char* nanOrOutside = "Value is NaN, or out of range 0.0 <= value <= 1.0";

}  // namespace

// clang-format off

VY_DEFINE_RANGED_SCALAR(LightingStrength, {
    .name = "LightingStrength", .defaultValue = 0,
    .checks = {{{Finite, zeroToOne}, {AtMostOne, zeroToOne}}},
    .shapeError = hooked<keys::key_invalidLightingStrength>,
    .rangeError = hooked<keys::key_OutsideRange0to1>,
    .parseIdentifier = "NORVIX:datatypes:invalidValue_0_1", .parseText = zeroToOne,
    .javaNullName = "LightingStrength"});

VY_DEFINE_RANGED_SCALAR(NoNaN, {
    .name = "NoNaN", .defaultValue = 0,
    .checks = {{{NotNaN, validNumber}}},
    .shapeError = hooked<keys::key_invalidNoNaN>,
    .rangeError = hooked<keys::key_OutsideRangeValidNumber>,
    .takesLogical = true,
    .parseIdentifier = "NORVIX:datatypes:invalidValueNoNaN", .parseText = validNumber,
    .javaNullName = "NoNaN", .javaClassRequired = true});

VY_DEFINE_RANGED_SCALAR(Positive, {
    .name = "Positive", .defaultValue = 1,
    .checks = {{{Finite, finiteAboveZero}, {AboveZero, aboveZero}}},
    .shapeError = hooked<keys::key_invalidPositive>,
    .rangeError = hooked<keys::key_OutsideRangeFiniteGreater0>,
    .parseIdentifier = "NORVIX:datatypes:invalidValuePositive", .parseText = aboveZero,
    .javaNullName = "Double data"});

VY_DEFINE_RANGED_SCALAR(PositiveInteger, {
    .name = "PositiveInteger", .defaultValue = 1,
    .checks = {{{Finite, finiteAboveZero}, {AboveZero, aboveZero}, {Whole, whole}}},
    .shapeError = hooked<keys::key_invalidPositiveInteger>,
    .rangeError = hooked<keys::key_OutsideRangeIntegerGreater0>,
    .parseIdentifier = "NORVIX:datatypes:invalidValuePositiveInteger", .parseText = aboveZero,
    .javaNullName = "PositiveInteger"});

VY_DEFINE_RANGED_SCALAR(PositiveIntegerWithZero, {
    .name = "PositiveIntegerWithZero", .defaultValue = 0,
    .checks = {{{Finite, finiteAboveZero}, {NotBelowZero, aboveZero}, {Whole, whole}}},
    .shapeError = hooked<keys::key_invalidPositiveInteger>,
    .rangeError = hooked<keys::key_OutsideRangeIntegerGreater0>,
    .parseIdentifier = "NORVIX:datatypes:invalidValuePositiveIntegerWithZero",
    .parseText = aboveZero,
    .javaNullName = "PositiveIntegerWithZero"});

VY_DEFINE_RANGED_SCALAR(PositiveWithZero, {
    .name = "PositiveWithZero", .defaultValue = 0,
    .checks = {{{NotNaN, nullptr, refusal<zero::MustBeNotNaN>},
                {Finite, nullptr, refusal<zero::MustBeFinite>},
                {NotBelowZero, nullptr, refusal<zero::MustBeNotNegative>}}},
    .shapeError = hooked<zero::MustBeANumericScalar>,
    .javaNullName = "Double data"});

VY_DEFINE_RANGED_SCALAR(RealWithNoInfs, {
    .name = "RealWithNoInfs", .defaultValue = 0,
    .checks = {{{Finite, validNumber}}},
    .shapeError = hooked<keys::key_InvalidFiniteValue>,
    .rangeError = hooked<keys::key_InvalidFiniteValue>,
    .refusesComplex = true,
    .parseIdentifier = "NORVIX:datatypes:invalidValueRealWithNoInfs",
    .parseText = "Value should be a real number",
    .javaNullName = "RealWithNoInfs", .javaClassRequired = true});

VY_DEFINE_RANGED_SCALAR(ZeroToOne, {
    .name = "ZeroToOne", .defaultValue = 1,
    .checks = {{{Finite, nanOrOutside}, {AtMostOne, nanOrOutside}}},
    .shapeError = hooked<keys::key_invalidZeroToOne>,
    .rangeError = hooked<keys::key_OutsideRangeNaN0to1>,
    .takesLogical = true,
    .parseIdentifier = "NORVIX:datatypes:invalidValueZeroToOne", .parseText = zeroToOne,
    .javaNullName = "ZeroToOne", .javaClassRequired = true});

// clang-format on

// LightingStrength travels to Java as a host array.
VY_DEFINE_REGISTRATION(LightingStrength, GenericJavaConverter<LightingStrengthMC>);
VY_DEFINE_REGISTRATION(PositiveWithZero, ScalarJavaConverter<PositiveWithZero>);
VY_DEFINE_RANGED_JAVA(NoNaN);
VY_DEFINE_RANGED_JAVA(Positive);
VY_DEFINE_RANGED_JAVA(PositiveInteger);
VY_DEFINE_RANGED_JAVA(PositiveIntegerWithZero);
VY_DEFINE_RANGED_JAVA(RealWithNoInfs);
VY_DEFINE_RANGED_JAVA(ZeroToOne);

}  // namespace graphics::datatype
