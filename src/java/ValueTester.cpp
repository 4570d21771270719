/*
 * Serves the test class's native methods from one held value, with a new converter bound to the
 * calling thread's JNIEnv for each conversion. The mutex guards the held value, which is made on
 * first need. Type names need no lock, as they do not touch that value.
 */
#include "java/ValueTester.h"

#include "vydatatypes/core/Registration.h"

#include "java/JavaOutput.h"

namespace graphics::datatype {

std::unique_ptr<AbstractJavaConverter> ValueTester::converterFor(JNIEnv* env) const {
    std::unique_ptr<AbstractJavaConverter> converter = subject_.makeConverter();
    converter->setEnv(env);
    return converter;
}

jobject ValueTester::javaTypeName(JNIEnv* env) noexcept try {
    // The temporary converter lives until the whole expression ends, so the name it returns can
    // still be read by newString.
    return JavaOutput(env).newString(converterFor(env)->getJavaTypeName()).release();
} catch (...) {
    reportToJava(env);
    return nullptr;
}

jobject ValueTester::nativeTypeName(JNIEnv* env) noexcept try {
    return JavaOutput(env).newString((subject_.type()->*subject_.nativeName)()).release();
} catch (...) {
    reportToJava(env);
    return nullptr;
}

ovos::OvoValue ValueTester::value() {
    const ovos::OvoDataType* type = subject_.type();
    const std::scoped_lock lock(mutex_);
    return heldValue(type);
}

ovos::OvoValue ValueTester::heldValue(const ovos::OvoDataType* type) {
    if (!held_) held_.emplace(type, subject_.makeStart());
    return held_->get();
}

jobject ValueTester::doConvertToJava(JNIEnv* env, jobject) {
    const ovos::OvoDataType* type = subject_.type();
    // The lock spans the conversion, so that no other thread's set can destroy the value while it
    // is being read.
    const std::scoped_lock lock(mutex_);
    return javaObjectOf(converterFor(env)->to(heldValue(type)));
}

void ValueTester::doConvertFromJava(JNIEnv* env, jobject, jobject value) {
    const ovos::OvoDataType* type = subject_.type();
    // Conversion comes before the lock and the assignment: if it throws, the held value is
    // untouched.
    ovos::OwnedValue converted(type, converterFor(env)->from(value));
    const std::scoped_lock lock(mutex_);
    held_ = std::move(converted);
}

jobject ValueTester::doConvertToJavaFromString(JNIEnv* env, jobject, const std::string& text) {
    const ovos::OvoDataType* type = subject_.type();
    const std::string typeName = std::string(VY_PACKAGE_NAME ".") + type->getName();
    const ovos::OwnedValue value(
        type, registeredConversion("asciiString", typeName.c_str()).from(text.c_str()));
    return javaObjectOf(converterFor(env)->to(value.get()));
}

}  // namespace graphics::datatype
