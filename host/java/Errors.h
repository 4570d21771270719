#pragma once

#include <jni.h>

#include "vyhost/java/LocalRef.h"

namespace vyhost::java {

/// Clears a pending Java exception and throws it as a user error.
void check(JNIEnv* env);

/// The result of a JNI call, once the call is known not to have failed.
template <class T>
T checked(JNIEnv* env, T result) {
    check(env);
    return result;
}

/// The same for a call that gives a local reference.
template <class T = jobject>
LocalRef<T> owned(JNIEnv* env, jobject result) {
    LocalRef<T> reference(env, static_cast<T>(result));
    check(env);
    return reference;
}

}  // namespace vyhost::java
