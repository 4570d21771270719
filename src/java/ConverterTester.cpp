#include "vydatatypes/core/ConverterTester.h"

#include "vyhost/array/ErrorMode.h"
#include "vyhost/foundation/Exception.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/java/Bridge.h"

#include "java/JavaConverterUtils.h"

namespace graphics::datatype {

using ErrorModeGuard = matrix::arraylist_alloclist_errormode_guard;

ConverterTester::~ConverterTester() = default;

void ConverterTester::reportToJava(JNIEnv* env, bool withSourceLine) noexcept try {
    try {
        throw;
    } catch (const foundation::core::except::IUserException& error) {
        const char* const type = "java/lang/IllegalArgumentException";
        const std::string message = error.GetID() + ' ' + error.GetMessageTxt();
        if (withSourceLine) return throwJavaException(env, message, type, __FILE__, __LINE__);
        setJavaException(env, type, message);
    }
} catch (...) {
    throwJavaException(env, "Unexpected exception", "java/lang/RuntimeException", __FILE__,
                       __LINE__);
}

jobject ConverterTester::convertToJava(JNIEnv* env, jobject self) noexcept try {
    const ErrorModeGuard guard(0);
    return doConvertToJava(env, self);
} catch (...) {
    reportToJava(env);
    return nullptr;
}

void ConverterTester::convertFromJava(JNIEnv* env, jobject self, jobject value) noexcept try {
    const ErrorModeGuard guard(0);
    doConvertFromJava(env, self, value);
} catch (...) {
    reportToJava(env);
}

jobject ConverterTester::convertToJavaFromString(JNIEnv* env, jobject self, jstring text) noexcept
    try {
    const ErrorModeGuard guard(0);
    if (!text) return nullptr;
    return doConvertToJavaFromString(env, self, rq::i18n::to_string(nvjGetUstring(env, text)));
} catch (...) {
    reportToJava(env, true);
    return nullptr;
}

jobject ConverterTester::doConvertToJavaFromString(JNIEnv* env, jobject, const std::string&) {
    throwJavaException(env, "method doConvertToJavaFromString() is not implemented",
                       "java/lang/UnsupportedOperationException", __FILE__, __LINE__);
    return nullptr;
}

}  // namespace graphics::datatype
