#pragma once

#include <jni.h>

#include "vyhost/array/Array.h"
#include "vyhost/java/LocalRef.h"
#include "vyhost/objects/Conversion.h"

namespace vyhost::java {

/// The NVArrayRef of an array, which must not be null.
LocalRef<> toArrayRef(JNIEnv* env, const qaArray_tag* array);
bool isArrayRef(JNIEnv* env, jobject object);
/// The array of an object that is known to be an NVArrayRef.
matrix::ArrayPtr fromArrayRef(JNIEnv* env, jobject reference);

/// The Java conversion of "any": every array travels as an NVArrayRef, and null as null.
class GenericConversion final : public ovos::JavaTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue array) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;
};

}  // namespace vyhost::java
