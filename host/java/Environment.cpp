#include <atomic>

#include "vyhost/java/Bridge.h"

#include "array/Raise.h"
#include "services/Platform.h"

namespace {

constexpr jint jniVersion = JNI_VERSION_1_8;

/// Asked anew each time: a virtual machine may start after the host, and may end before it.
JavaVM* runningMachine() noexcept {
    using Lister = decltype(&JNI_GetCreatedJavaVMs);
    static std::atomic<Lister> found;
    Lister list = found;
    if (!list) {
        list = reinterpret_cast<Lister>(
            vyhost::platform::findLoadedSymbol("jvm", "JNI_GetCreatedJavaVMs"));
        if (!list) return nullptr;
        found = list;
    }
    JavaVM* machine = nullptr;
    jsize count = 0;
    return list(&machine, 1, &count) == JNI_OK && count > 0 ? machine : nullptr;
}

struct Attachment {
    ~Attachment() {
        if (JavaVM* machine = runningMachine()) machine->DetachCurrentThread();
    }
};

}  // namespace

JNIEnv* GetJNIEnv() noexcept {
    JavaVM* machine = runningMachine();
    if (!machine) return nullptr;
    void* env = nullptr;
    if (machine->GetEnv(&env, jniVersion) == JNI_EDETACHED) {
        // As a daemon, so that a host thread never keeps the virtual machine from ending.
        if (machine->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
        thread_local const Attachment attachment;
    }
    return static_cast<JNIEnv*>(env);
}

JNIEnv* GetJNIEnvR() {
    JNIEnv* env = GetJNIEnv();
    if (!env) matrix::detail::raiseError("NORVIX:JavaBridge:NoVirtualMachine");
    return env;
}
