#pragma once

#include <vector>

#include <jni.h>

#include "java/JavaErrors.h"

namespace graphics::datatype {

/// The numbers of a Java `double[]`, which must not be null. Raises JNIClassNotFound when the
/// array class cannot be found, and InputParameterInstanceFile for an object of another class.
std::vector<double> readJavaDoubles(JNIEnv* env, jobject object,
                                    SourceLine where = SourceLine::current());

}  // namespace graphics::datatype
