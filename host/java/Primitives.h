#pragma once

#include <cstddef>
#include <limits>
#include <span>

#include <jni.h>

#include "vyhost/array/Array.h"
#include "vyhost/java/LocalRef.h"

namespace vyhost::java {

/// The greatest length of a Java array or string.
constexpr std::size_t maxLength = std::numeric_limits<jsize>::max();

/// A host class of plain elements and the Java primitive that has the same bits.
struct Primitive {
    qaClassID classId;
    const char* className;
    /// The JNI name of the Java array class.
    const char* arrayClass;
    /// Null for an unsigned class, whose values Java would misread.
    const char* boxClass;
    /// Null `values` give zeros. Throws when Java fails.
    LocalRef<> (*newArray)(JNIEnv* env, const void* values, jsize length);
    void (*readArray)(JNIEnv* env, jobject array, void* values, jsize length);
};

std::span<const Primitive> primitives();

/// Null unless the array is a full numeric, logical or char one that fits in a Java array.
const Primitive* primitiveOf(const qaArray_tag* array);

/// The elements of such an array.
LocalRef<> elementsToJava(JNIEnv* env, const Primitive& primitive, const qaArray_tag* array);

/// The reverse. The Java array must have the primitive's class and the length of the dimensions.
matrix::ArrayPtr elementsFromJava(JNIEnv* env, const Primitive& primitive, jobject elements,
                                  std::span<const std::size_t> dimensions, qaComplexity complexity);

/// False for null.
bool isInstance(JNIEnv* env, jobject object, const char* slashedClass);

}  // namespace vyhost::java
