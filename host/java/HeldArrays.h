#pragma once

#include <map>
#include <mutex>

#include <jni.h>

#include "vyhost/array/Array.h"

namespace vyhost::java {

/// The arrays that the host keeps on behalf of Java objects. A token only finds an entry: the
/// array is given out to the very object it was kept for, so a forged token gains nothing.
class HeldArrays {
public:
    static HeldArrays& instance();

    /// Never 0.
    jlong newToken();
    /// Keeps a shared-data copy for as long as `owner` lives.
    void hold(JNIEnv* env, jlong token, jobject owner, const qaArray_tag* array);
    /// A shared-data copy; null unless the token is the owner's.
    matrix::ArrayPtr find(JNIEnv* env, jlong token, jobject owner);
    /// Releases the arrays whose owners Java has collected; cheap when no collection has run. The
    /// conversions call it, so that host objects die on a host thread and never on one of Java's.
    void releaseCollected(JNIEnv* env);

private:
    struct Entry {
        jweak owner;
        matrix::ArrayPtr array;
    };

    std::mutex mutex_;
    std::map<jlong, Entry> entries_;
    jlong lastToken_ = 0;
    /// An object that nothing else refers to, and so vanishes in the next collection.
    jweak canary_ = nullptr;
};

}  // namespace vyhost::java
