#pragma once

#include "java/JavaClass.h"

namespace graphics::datatype {

/// The Java form of a scalar: one double, made with "(D)V" and read with `getValue`.
inline constexpr JavaClass vyDouble{"com.quorvane.vy.types.VYDouble"};

/// A local reference; null when the class is missing.
jobject newVYDouble(JNIEnv* env, double value);
/// The number of an object, which must not be null. Raises JNIClassNotFound,
/// InputParameterInstance or JNIFailedCallingMethod.
double readVYDouble(JNIEnv* env, jobject object);

}  // namespace graphics::datatype
