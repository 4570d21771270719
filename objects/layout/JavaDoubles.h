#pragma once

#include <vector>

#include <jni.h>

#include "java/JavaErrors.h"

VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_MonotonicallyIncrease,
               "NORVIX:JavaConversion:MonotonicallyIncrease", 0);
/// The length that the Java array has.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_ArraySizeMustEqual2,
               "NORVIX:JavaConversion:ArraySizeMustEqual2", 1);
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_EmptyArrayInvalid,
               "NORVIX:JavaConversion:EmptyArrayInvalid", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InvalidTickLength,
               "NORVIX:JavaConversion:InvalidTickLength", 0);

namespace graphics::datatype {

/// The numbers of a Java `double[]`, which must not be null. Raises JNIClassNotFound when the
/// array class cannot be found, and InputParameterInstanceFile for an object of another class.
std::vector<double> readJavaDoubles(JNIEnv* env, jobject object,
                                    SourceLine where = SourceLine::current());

}  // namespace graphics::datatype
