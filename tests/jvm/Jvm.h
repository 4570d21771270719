#pragma once

#include <string>

#include <gtest/gtest.h>
#include <jni.h>

#include "vyhost/java/LocalRef.h"

namespace vytest {

/// The calling thread's environment in the program's virtual machine, which the first call starts.
JNIEnv* jvm();

/// How many references native code holds to live objects; of local ones, on the calling thread.
int localReferenceCount();
int globalReferenceCount();

/// The object's class and text, as "java.lang.Double 2.5" or "int[] [1, 2]"; "null" for null.
std::string describe(jobject object);

/// Fails a test that leaves a Java exception pending or a local reference behind.
class JvmTest : public testing::Test {
protected:
    JvmTest();
    ~JvmTest() override;

    /// Takes a local reference.
    template <class T>
    vyhost::LocalRef<T> own(T reference) const {
        return {env, reference};
    }

    JNIEnv* const env = jvm();

private:
    int localReferences_;
};

}  // namespace vytest
