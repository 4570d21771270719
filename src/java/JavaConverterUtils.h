#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <jni.h>

namespace graphics::datatype {

/// Clears the pending Java exception, and tells whether there was one.
bool clearJavaException(JNIEnv* env) noexcept;

/// A local reference, or null; no Java exception is left pending.
jclass findJavaClass(JNIEnv* env, const char* slashedName);

/// Leaves a Java exception with this UTF-8 text pending, in place of any other.
void setJavaException(JNIEnv* env, const char* slashedClassName, std::string_view text) noexcept;

/// The same with " in file ", the file, " line " and the line after the message.
void throwJavaException(JNIEnv* env, std::string_view message, const std::string& className,
                        std::string_view file, int line) noexcept;

/// Whether the two references name one Java object; false where this thread has no virtual machine.
bool isSameJavaObject(jobject first, jobject second) noexcept;

/// Appends the elements of a `String[]`, a null one as the empty text. Raises
/// InputParameterInstance for any other object.
bool getStringsFromJavaStringArray(JNIEnv* env, jobject array, std::vector<std::u16string>& out);

}  // namespace graphics::datatype
