#pragma once

#include "vydatatypes/core/MessageKey.h"

// The messages that several families raise.

/// The argument is the name of the type whose text could not be read.
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_ParseException,
               "NORVIX:datatypes:ParseException", 1);
/// The refused text, and the possible values.
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_InvalidEnumValue,
               "NORVIX:datatypes:InvalidEnumValue", 2);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_InvalidEnumValueFor,
               "NORVIX:datatypes:InvalidEnumValueFor", 1);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_InvalidValue,
               "NORVIX:datatypes:InvalidValue", 1);
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_InvalidFiniteValue,
               "NORVIX:datatypes:InvalidFiniteValue", 0);
/// Of a number that must lie in [0, 1].
VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_OutsideRangeNaN0to1,
               "NORVIX:datatypes:OutsideRangeNaN0to1", 0);
VY_MESSAGE_KEY(component_NORVIX::component_vy::catalog_datatypes, key_OutOfMemory,
               "NORVIX:vy:datatypes:OutOfMemory", 0);
VY_MESSAGE_KEY(NORVIX::string, MissingNotSupported, "NORVIX:string:MissingNotSupported", 0);
VY_MESSAGE_KEY(NORVIX::vy::dt_conv::Matrix_to_Real, ExpectedNumeric,
               "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedNumeric", 0);
VY_MESSAGE_KEY(NORVIX::vy::dt_conv::Matrix_to_Real, ExpectedNumeric1,
               "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedNumeric1", 0);

// Of Java conversions; the source file and the line, as decimal text, are the last two arguments.
/// The name of the type.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InputMustNotBeNull,
               "NORVIX:JavaConversion:InputMustNotBeNull", 3);
/// The method, as "newInstance()", and the dotted class name.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_JNIFailedCallingMethod,
               "NORVIX:JavaConversion:JNIFailedCallingMethod", 4);
/// The class name with slashes.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_JNIClassNotFound,
               "NORVIX:JavaConversion:JNIClassNotFound", 3);
/// The dotted name of the expected class; without the source file and line.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InputParameterInstance,
               "NORVIX:JavaConversion:InputParameterInstance", 1);
/// The dotted name of the expected class.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InputParameterInstanceFile,
               "NORVIX:JavaConversion:InputParameterInstanceFile", 3);

VY_MESSAGE_KEY(NORVIX::vy::shaped_arrays, Complex, "NORVIX:vy:shaped_arrays:Complex", 0);
VY_MESSAGE_KEY(NORVIX::vy::shaped_arrays, Sparse, "NORVIX:vy:shaped_arrays:Sparse", 0);
VY_MESSAGE_KEY(NORVIX::vy::shaped_arrays, NaN, "NORVIX:vy:shaped_arrays:NaN", 0);
VY_MESSAGE_KEY(NORVIX::vy::shaped_arrays, Inf, "NORVIX:vy:shaped_arrays:Inf", 0);

namespace graphics::datatype {

[[noreturn]] VYDATATYPES_API void throwInvalidEnumValue(
    const component_NORVIX::catalog_datatypes::key_InvalidEnumValue& key);
[[noreturn]] VYDATATYPES_API void throwInvalidEnumValueFor(
    const component_NORVIX::catalog_datatypes::key_InvalidEnumValueFor& key);
[[noreturn]] VYDATATYPES_API void throwInvalidValue(
    const component_NORVIX::catalog_datatypes::key_InvalidValue& key);
[[noreturn]] VYDATATYPES_API void throwInvalidFiniteValue(
    const component_NORVIX::catalog_datatypes::key_InvalidFiniteValue& key =
        component_NORVIX::catalog_datatypes::key_InvalidFiniteValue());
[[noreturn]] VYDATATYPES_API void throwOutsideRangeNaN0to1(
    const component_NORVIX::catalog_datatypes::key_OutsideRangeNaN0to1& key =
        component_NORVIX::catalog_datatypes::key_OutsideRangeNaN0to1());
[[noreturn]] VYDATATYPES_API void throwOutOfMemory(
    const component_NORVIX::component_vy::catalog_datatypes::key_OutOfMemory& key);
[[noreturn]] VYDATATYPES_API void throwInputMustNotBeNull(
    const component_NORVIX::catalog_JavaConversion::key_InputMustNotBeNull& key);
[[noreturn]] VYDATATYPES_API void throwJNIFailedCallingMethod(
    const component_NORVIX::catalog_JavaConversion::key_JNIFailedCallingMethod& key);
[[noreturn]] VYDATATYPES_API void throwJNIClassNotFound(
    const component_NORVIX::catalog_JavaConversion::key_JNIClassNotFound& key);
[[noreturn]] VYDATATYPES_API void throwInputParameterInstance(
    const component_NORVIX::catalog_JavaConversion::key_InputParameterInstance& key);
[[noreturn]] VYDATATYPES_API void throwInputParameterInstanceFile(
    const component_NORVIX::catalog_JavaConversion::key_InputParameterInstanceFile& key);
/// The only one of these that does not tell the legacy hook.
[[noreturn]] VYDATATYPES_API void throwMissingNotSupported();

}  // namespace graphics::datatype
