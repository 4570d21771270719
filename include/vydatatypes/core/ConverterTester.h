#pragma once

#include <string>

#include <jni.h>

#include "vydatatypes/Export.h"

namespace graphics::datatype {

/// Lets Java tests drive a type's Java converter. The runners call the `do` operations and turn
/// whatever those throw into a pending Java exception: a user error into an
/// `IllegalArgumentException` with its identifier and text, anything else into a
/// `RuntimeException`.
class VYDATATYPES_API ConverterTester {
public:
    virtual ~ConverterTester();

    jobject convertToJava(JNIEnv* env, jobject self) noexcept;
    void convertFromJava(JNIEnv* env, jobject self, jobject value) noexcept;
    /// Null text gives null.
    jobject convertToJavaFromString(JNIEnv* env, jobject self, jstring text) noexcept;

    virtual jobject doConvertToJava(JNIEnv* env, jobject self) = 0;
    virtual void doConvertFromJava(JNIEnv* env, jobject self, jobject value) = 0;
    /// Leaves an `UnsupportedOperationException` pending unless overridden.
    virtual jobject doConvertToJavaFromString(JNIEnv* env, jobject self, const std::string& text);

protected:
    /// For a `catch (...)` block: leaves the current exception pending in Java.
    static void reportToJava(JNIEnv* env, bool withSourceLine = false) noexcept;
};

}  // namespace graphics::datatype
