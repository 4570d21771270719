#include "vyhost/java/Bridge.h"

#include <cstdarg>
#include <string_view>
#include <utility>

#include "vyhost/foundation/Unicode.h"
#include "vyhost/java/LocalRef.h"

#include "java/Primitives.h"

using vyhost::LocalRef;
using vyhost::java::maxLength;

namespace {

/// Whether an array or string of this length may be made now. If not, an exception is pending.
bool canCreate(JNIEnv* env, std::size_t length) {
    if (env->ExceptionCheck()) return false;
    if (length <= maxLength) return true;
    const LocalRef error(env, env->FindClass("java/lang/OutOfMemoryError"));
    if (error) env->ThrowNew(error.get(), "Requested length exceeds the limit of Java arrays");
    return false;
}

jstring createString(JNIEnv* env, std::u16string_view text) {
    if (!canCreate(env, text.size())) return nullptr;
    return env->NewString(reinterpret_cast<const jchar*>(text.data()),
                          static_cast<jsize>(text.size()));
}

jobject invoke(JNIEnv* env, jobject (JNIEnv::*call)(jclass, jmethodID, va_list), jclass type,
               jmethodID method, va_list arguments) {
    if (env->ExceptionCheck() || !type || !method) return nullptr;
    LocalRef result(env, (env->*call)(type, method, arguments));
    return env->ExceptionCheck() ? nullptr : result.release();
}

}  // namespace

jclass nvjFindClass(const char* slashedName) {
    JNIEnv* env = GetJNIEnvR();
    return env->ExceptionCheck() || !slashedName ? nullptr : env->FindClass(slashedName);
}

jobject nvjCreateObject(jclass type, jmethodID constructor, ...) {
    JNIEnv* env = GetJNIEnvR();
    va_list arguments;
    va_start(arguments, constructor);
    jobject result = invoke(env, &JNIEnv::NewObjectV, type, constructor, arguments);
    va_end(arguments);
    return result;
}

jobject nvjCallStaticObjectMethod(jclass type, jmethodID method, ...) {
    JNIEnv* env = GetJNIEnvR();
    va_list arguments;
    va_start(arguments, method);
    jobject result = invoke(env, &JNIEnv::CallStaticObjectMethodV, type, method, arguments);
    va_end(arguments);
    return result;
}

jobject nvjCreateString(const char* text) {
    return text ? createString(GetJNIEnvR(), rq::i18n::utf8_to_ustring(text)) : nullptr;
}

jobject nvjCreateString_UTF16(const char16_t* text) {
    return text ? createString(GetJNIEnvR(), text) : nullptr;
}

jstring nvjCreateStringFromUString(JNIEnv* env, const std::u16string& text) {
    return createString(env, text);
}

jobject nvjCreateObjectArray(std::size_t count, jclass elementClass, const jobject* initial) {
    JNIEnv* env = GetJNIEnvR();
    if (!elementClass || !canCreate(env, count)) return nullptr;
    const auto length = static_cast<jsize>(count);
    LocalRef array(env, env->NewObjectArray(length, elementClass, nullptr));
    for (jsize i = 0; array && initial && i < length; ++i) {
        env->SetObjectArrayElement(array.get(), i, initial[i]);
        if (env->ExceptionCheck()) return nullptr;
    }
    return array.release();
}

jobject nvjCreateDoubleArray(std::size_t count, const double* values) {
    JNIEnv* env = GetJNIEnvR();
    if (!canCreate(env, count)) return nullptr;
    const auto length = static_cast<jsize>(count);
    jdoubleArray array = env->NewDoubleArray(length);
    if (array && values) env->SetDoubleArrayRegion(array, 0, length, values);
    return array;
}

std::u16string nvjGetUstring(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string result(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(result.data()));
    return result;
}

void nvjReleaseObject(jobject object) noexcept {
    if (JNIEnv* env = object ? GetJNIEnv() : nullptr) env->DeleteLocalRef(object);
}

jobject nvjNewGlobalRef(jobject object, bool weak) {
    if (!object) return nullptr;
    JNIEnv* env = GetJNIEnvR();
    return weak ? env->NewWeakGlobalRef(object) : env->NewGlobalRef(object);
}

void nvjDeleteGlobalRef(jobject reference, bool weak) noexcept {
    JNIEnv* env = reference ? GetJNIEnv() : nullptr;
    if (!env) return;
    weak ? env->DeleteWeakGlobalRef(reference) : env->DeleteGlobalRef(reference);
}

void kwb::JObjectDtor::destroy(jobject* reference) noexcept {
    if (reference) nvjReleaseObject(std::exchange(*reference, nullptr));
}
