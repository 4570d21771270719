#pragma once

#include <cstddef>
#include <string>

#include <jni.h>

#include "vyhost/Export.h"

struct qaArray_tag;

/// The calling thread's environment in the virtual machine that runs in this process; null when
/// none does. A thread that Java does not know yet is attached until it ends.
VYHOST_API JNIEnv* GetJNIEnv() noexcept;
/// The same, but throws "NORVIX:JavaBridge:NoVirtualMachine" instead of giving null.
VYHOST_API JNIEnv* GetJNIEnvR();

// Creating. Each gives a local reference that the caller owns. When Java fails, or an exception is
// pending already, each gives null and leaves the exception pending. A null class, method or text
// gives null too. Those that take no environment use `GetJNIEnvR`.

VYHOST_API jclass nvjFindClass(const char* slashedName);
VYHOST_API jobject nvjCreateObject(jclass type, jmethodID constructor, ...);
VYHOST_API jobject nvjCallStaticObjectMethod(jclass type, jmethodID method, ...);
/// From standard UTF-8, not from Java's modified form.
VYHOST_API jobject nvjCreateString(const char* text);
VYHOST_API jobject nvjCreateString_UTF16(const char16_t* text);
VYHOST_API jstring nvjCreateStringFromUString(JNIEnv* env, const std::u16string& text);
/// `initial` is null, for null elements, or points at `count` elements.
VYHOST_API jobject nvjCreateObjectArray(std::size_t count, jclass elementClass,
                                        const jobject* initial);
/// `values` is null, for zeros, or points at `count` numbers.
VYHOST_API jobject nvjCreateDoubleArray(std::size_t count, const double* values);

/// Null gives the empty text.
VYHOST_API std::u16string nvjGetUstring(JNIEnv* env, jstring text);

// References. All take null, and releasing does nothing once the virtual machine has gone.

/// Releases a local reference.
VYHOST_API void nvjReleaseObject(jobject object) noexcept;
/// A weak reference does not keep its object alive. It is deleted with the flag it was made with.
VYHOST_API jobject nvjNewGlobalRef(jobject object, bool weak);
VYHOST_API void nvjDeleteGlobalRef(jobject reference, bool weak) noexcept;

namespace kwb {

struct VYHOST_API JObjectDtor {
    /// Releases the local reference and sets it to null.
    static void destroy(jobject* reference) noexcept;
};

}  // namespace kwb

// Closest matches. Both borrow their argument, and report a failure of Java as a user error with no
// Java exception left pending.

/// A local reference to:
///
///     null array, 0-by-0 double                    null
///     char row or 0-by-0 char, scalar string       String (null for a missing string)
///     real signed or logical scalar, or vector     its box, or an array of the primitive
///     vector of strings, cell vector               String[], Object[] of closest matches
///     an array that wraps a Java object            that object
///     anything else                                an NVArrayRef
VYHOST_API jobject javaConvertNorvixToClosestJavaObject(const qaArray_tag* array);
/// The reverse, as a new array and never null. Java arrays become rows, a String a char row, and
/// any array of objects a cell. An object with no counterpart is wrapped in an opaque array, which
/// keeps it alive.
VYHOST_API qaArray_tag* javaConvertJavaObjectToClosestNorvixArray(jobject object);
