#include "java/JavaInput.h"

#include "vyhost/java/Bridge.h"

#include "java/JavaConverterUtils.h"

namespace graphics::datatype {

void requireJavaObject(jobject object, const char* what, SourceLine where) {
    if (object) return;
    throwInputMustNotBeNull(java_keys::key_InputMustNotBeNull(what, where.file, where.lineText()));
}

LocalRef<jclass> requireJavaClass(JNIEnv* env, JavaClass type, SourceLine where) {
    const std::string name = type.slashed();
    const bool wasPending = clearJavaException(env);
    LocalRef<jclass> found(env, findJavaClass(env, name.c_str()));
    if (wasPending || !found) {
        throwJNIClassNotFound(java_keys::key_JNIClassNotFound(name, where.file, where.lineText()));
    }
    return found;
}

bool isJavaInstance(JNIEnv* env, jobject object, JavaClass type, SourceLine where) {
    const LocalRef<jclass> found = requireJavaClass(env, type, where);
    return object && env->IsInstanceOf(object, found.get());
}

void requireJavaInstance(JNIEnv* env, jobject object, JavaClass type, SourceLine where) {
    if (isJavaInstance(env, object, type, where)) return;
    throwInputParameterInstanceFile(
        java_keys::key_InputParameterInstanceFile(type.dotted, where.file, where.lineText()));
}

JavaInput::JavaInput(JNIEnv* env, jobject object, JavaClass type, SourceLine where)
    : env_(env), object_(object), type_(type), where_(where) {
    if (!isJavaInstance(env, object, type, where)) {
        throwInputParameterInstance(java_keys::key_InputParameterInstance(type.dotted));
    }
}

void JavaInput::failed(const char* method) const {
    clearJavaException(env_);
    throwJNIFailedCallingMethod(java_keys::key_JNIFailedCallingMethod(
        std::string(method) + "()", type_.dotted, where_.file, where_.lineText()));
}

template <class Result>
Result JavaInput::call(Result (JNIEnv::*invoke)(jobject, jmethodID, const jvalue*),
                       const char* method, const char* signature, JavaArguments arguments) const {
    const LocalRef<jclass> type(env_, env_->GetObjectClass(object_));
    const jmethodID id = env_->GetMethodID(type.get(), method, signature);
    if (!id) failed(method);
    const Result result = (env_->*invoke)(object_, id, rawArguments(arguments).data());
    if (env_->ExceptionCheck()) failed(method);
    return result;
}

bool JavaInput::callBoolean(const char* method) const {
    return call(&JNIEnv::CallBooleanMethodA, method, "()Z");
}
int JavaInput::callInt(const char* method) const {
    return call(&JNIEnv::CallIntMethodA, method, "()I");
}
double JavaInput::callDouble(const char* method) const {
    return call(&JNIEnv::CallDoubleMethodA, method, "()D");
}

LocalRef<> JavaInput::callObject(const char* method, const char* signature,
                                 JavaArguments arguments) const {
    return {env_, call(&JNIEnv::CallObjectMethodA, method, signature, arguments)};
}

std::optional<std::u16string> JavaInput::callString(const char* method) const {
    const LocalRef<> result = callObject(method, "()Ljava/lang/String;");
    if (!result) return std::nullopt;
    return nvjGetUstring(env_, static_cast<jstring>(result.get()));
}

std::optional<std::vector<double>> JavaInput::callDoubles(const char* method) const {
    const LocalRef<> result = callObject(method, "()[D");
    if (!result) return std::nullopt;
    return JavaInput(env_, result.get(), javaDoubleArray, where_).doubles();
}

std::u16string JavaInput::text() const {
    return nvjGetUstring(env_, static_cast<jstring>(object_));
}

int JavaInput::length() const { return env_->GetArrayLength(static_cast<jarray>(object_)); }

LocalRef<> JavaInput::element(int index) const {
    LocalRef<> result(env_, env_->GetObjectArrayElement(static_cast<jobjectArray>(object_), index));
    if (env_->ExceptionCheck()) failed("GetObjectArrayElement");
    return result;
}

template <class Element, class Array>
std::vector<Element> JavaInput::primitives(void (JNIEnv::*read)(Array, jsize, jsize, Element*),
                                           const char* method) const {
    const int count = length();
    std::vector<Element> values(count);
    (env_->*read)(static_cast<Array>(object_), 0, count, values.data());
    if (env_->ExceptionCheck()) failed(method);
    return values;
}

std::vector<double> JavaInput::doubles() const {
    return primitives(&JNIEnv::GetDoubleArrayRegion, "GetDoubleArrayRegion");
}

std::vector<float> JavaInput::floats() const {
    return primitives(&JNIEnv::GetFloatArrayRegion, "GetFloatArrayRegion");
}

}  // namespace graphics::datatype
