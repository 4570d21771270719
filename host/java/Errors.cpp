#include "java/Errors.h"

#include <string>

#include "vyhost/foundation/Unicode.h"
#include "vyhost/java/Bridge.h"

#include "array/Raise.h"

namespace vyhost::java {
namespace {

/// Empty when Java cannot even do that, as when it is out of memory.
std::u16string describe(JNIEnv* env, jthrowable failure) {
    const LocalRef type(env, env->GetObjectClass(failure));
    LocalRef<> text;
    if (jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;")) {
        text = {env, env->CallObjectMethod(failure, toString)};
    }
    env->ExceptionClear();
    return nvjGetUstring(env, static_cast<jstring>(text.get()));
}

}  // namespace

void check(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    const LocalRef failure(env, env->ExceptionOccurred());
    env->ExceptionClear();
    matrix::detail::raiseError("NORVIX:JavaBridge:JavaFailed",
                               {rq::i18n::to_string(describe(env, failure.get()))});
}

}  // namespace vyhost::java
