#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "vydatatypes/core/ConverterTester.h"
#include "vydatatypes/core/JavaConverter.h"
#include "vyhost/objects/DataType.h"

namespace graphics::datatype {

/// A tester that holds one value of a type for the whole process: `get` converts it to Java, and a
/// `set` that succeeds replaces it.
class ValueTester final : public ConverterTester {
public:
    struct Subject {
        ovos::OvoDataType* (*type)();
        std::unique_ptr<AbstractJavaConverter> (*makeConverter)();
        /// A new value, to be held until the first `set`.
        ovos::OvoValue (*makeStart)();
        /// Which of its names the type gives as its native name.
        const char* (ovos::OvoDataType::*nativeName)() const;
    };

    explicit ValueTester(const Subject& subject) : subject_(subject) {}

    /// The value held: the starting value until the first `set` that succeeds, then the value it
    /// made. A `set` destroys the value it replaces.
    ovos::OvoValue value();

    jobject javaTypeName(JNIEnv* env) noexcept;
    jobject nativeTypeName(JNIEnv* env) noexcept;

    jobject doConvertToJava(JNIEnv* env, jobject self) override;
    void doConvertFromJava(JNIEnv* env, jobject self, jobject value) override;
    /// Converts what the type's text conversion makes of the text; the held value stays.
    jobject doConvertToJavaFromString(JNIEnv* env, jobject self, const std::string& text) override;

private:
    std::unique_ptr<AbstractJavaConverter> converterFor(JNIEnv* env) const;
    /// Makes the starting value if none is held yet; the caller holds the mutex.
    ovos::OvoValue heldValue(const ovos::OvoDataType* type);

    const Subject subject_;
    std::mutex mutex_;
    std::optional<ovos::OwnedValue> held_;
};

}  // namespace graphics::datatype

#define VY_TESTER_EXPORT(Result, Name, method) \
    extern "C" VYDATATYPES_API Result JNICALL  \
        Java_com_quorvane_test_vy_types_##Name##NativeTester_##method

/// The four native methods of the Java class `<Name>NativeTester`. `dataType` and `start` are
/// expressions for the type and for a new starting value, `nameGetter` is `getName` or
/// `getDeclarationName`, and `...` is the converter, as it would follow `new`.
#define VY_JAVA_TESTER_FOR(Name, dataType, nameGetter, start, ...)                  \
    static ValueTester& Name##ConverterTester() {                                   \
        static ValueTester tester({                                                 \
            []() -> ovos::OvoDataType* { return dataType; },                        \
            [] { return std::unique_ptr<AbstractJavaConverter>(new __VA_ARGS__); }, \
            []() -> ovos::OvoValue { return start; },                               \
            &ovos::OvoDataType::nameGetter,                                         \
        });                                                                         \
        return tester;                                                              \
    }                                                                               \
    VY_TESTER_EXPORT(jobject, Name, get)(JNIEnv * env, jobject self) {              \
        return Name##ConverterTester().convertToJava(env, self);                    \
    }                                                                               \
    VY_TESTER_EXPORT(void, Name, set)(JNIEnv * env, jobject self, jobject value) {  \
        Name##ConverterTester().convertFromJava(env, self, value);                  \
    }                                                                               \
    VY_TESTER_EXPORT(jstring, Name, getJavaTypeName)(JNIEnv * env, jobject) {       \
        return static_cast<jstring>(Name##ConverterTester().javaTypeName(env));     \
    }                                                                               \
    VY_TESTER_EXPORT(jstring, Name, getNativeTypeName)(JNIEnv * env, jobject) {     \
        return static_cast<jstring>(Name##ConverterTester().nativeTypeName(env));   \
    }                                                                               \
    static_assert(true)

/// The usual tester: of `<Name>DataType`, known by its declaration name.
#define VY_JAVA_TESTER(Name, start, ...) \
    VY_JAVA_TESTER_FOR(Name, Name##DataType::getType(), getDeclarationName, start, __VA_ARGS__)

/// The fifth native method, for a tester that also converts from text.
#define VY_JAVA_TEXT_TESTER(Name)                                                \
    VY_TESTER_EXPORT(jobject, Name, convertToJavaFromString)                     \
    (JNIEnv * env, jobject self, jstring text) {                                 \
        return Name##ConverterTester().convertToJavaFromString(env, self, text); \
    }                                                                            \
    static_assert(true)
