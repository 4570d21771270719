#include "java/JavaConverterUtils.h"

#include <algorithm>

#include "vydatatypes/core/JavaConverter.h"
#include "vyhost/java/Bridge.h"

#include "java/JavaInput.h"
#include "java/JavaOutput.h"

namespace graphics::datatype {
namespace {

/// What is left when the exception that was meant cannot be made.
void setFallbackException(JNIEnv* env) noexcept {
    const LocalRef<jclass> type(env, env->FindClass("java/lang/RuntimeException"));
    if (type) env->ThrowNew(type.get(), "Unexpected exception in native code");
}

}  // namespace

JNIEnv* AbstractJavaConverter::getEnv() const { return env_ ? env_ : GetJNIEnvR(); }

std::string JavaClass::slashed() const {
    if (descriptor) return descriptor;
    std::string name = dotted;
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

std::vector<jvalue> rawArguments(JavaArguments arguments) {
    std::vector<jvalue> raw;
    for (const JavaArgument& argument : arguments) raw.push_back(argument.raw);
    return raw;
}

bool clearJavaException(JNIEnv* env) noexcept {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jclass findJavaClass(JNIEnv* env, const char* slashedName) {
    const jclass found = nvjFindClass(slashedName);
    clearJavaException(env);
    return found;
}

void setJavaException(JNIEnv* env, const char* slashedClassName, std::string_view text) noexcept {
    clearJavaException(env);
    try {
        // Not ThrowNew, which takes modified UTF-8 and would spoil supplementary characters.
        JavaOutput java(env);
        const auto exception =
            java.newObject({slashedClassName}, "(Ljava/lang/String;)V", {java.newString(text)});
        if (exception)
            env->Throw(static_cast<jthrowable>(exception.get()));
        else
            setFallbackException(env);
    } catch (...) {
        setFallbackException(env);
    }
}

void throwJavaException(JNIEnv* env, std::string_view message, const std::string& className,
                        std::string_view file, int line) noexcept {
    try {
        std::string text(message);
        text.append(" in file ").append(file).append(" line ").append(std::to_string(line));
        setJavaException(env, className.c_str(), text);
    } catch (...) {
        setJavaException(env, className.c_str(), message);
    }
}

bool isSameJavaObject(jobject first, jobject second) noexcept {
    JNIEnv* env = GetJNIEnv();
    return env && env->IsSameObject(first, second) == JNI_TRUE;
}

bool getStringsFromJavaStringArray(JNIEnv* env, jobject array, std::vector<std::u16string>& out) {
    const JavaInput strings(env, array, javaStringArray);
    for (int i = 0, count = strings.length(); i < count; ++i) {
        const LocalRef<> element = strings.element(i);
        out.push_back(element ? nvjGetUstring(env, static_cast<jstring>(element.get())) : u"");
    }
    return true;
}

}  // namespace graphics::datatype
