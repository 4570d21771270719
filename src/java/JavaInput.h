#pragma once

#include <optional>
#include <string>
#include <vector>

#include "java/JavaClass.h"
#include "java/JavaErrors.h"

namespace graphics::datatype {

/// Raises InputMustNotBeNull, with `what` as the kind of value, for a null object.
void requireJavaObject(jobject object, const char* what, SourceLine where = SourceLine::current());

/// Raises JNIClassNotFound when the class is missing or a Java exception is pending.
LocalRef<jclass> requireJavaClass(JNIEnv* env, JavaClass type,
                                  SourceLine where = SourceLine::current());

/// False for a null object. Raises as `requireJavaClass` does.
bool isJavaInstance(JNIEnv* env, jobject object, JavaClass type,
                    SourceLine where = SourceLine::current());

/// Raises JNIClassNotFound, or InputParameterInstanceFile with the place, unless the object is one
/// of the class.
void requireJavaInstance(JNIEnv* env, jobject object, JavaClass type,
                         SourceLine where = SourceLine::current());

/// Reads a Java object, which it borrows, for a converter's `from`. A call that fails clears the
/// Java exception and raises JNIFailedCallingMethod.
class JavaInput {
public:
    /// Raises JNIClassNotFound, or InputParameterInstance unless the object is one of the class.
    JavaInput(JNIEnv* env, jobject object, JavaClass type,
              SourceLine where = SourceLine::current());

    bool callBoolean(const char* method) const;
    int callInt(const char* method) const;
    double callDouble(const char* method) const;

    // These three give nothing when the method gives null.
    LocalRef<> callObject(const char* method, const char* signature,
                          JavaArguments arguments = {}) const;
    std::optional<std::u16string> callString(const char* method) const;
    std::optional<std::vector<double>> callDoubles(const char* method) const;

    /// Of a `String`.
    std::u16string text() const;
    /// Of an array.
    int length() const;
    /// Of an array of objects.
    LocalRef<> element(int index) const;
    /// Of a `double[]`.
    std::vector<double> doubles() const;
    /// Of a `float[]`.
    std::vector<float> floats() const;

    /// Raises JNIFailedCallingMethod: the answer to a null result that has no better one.
    [[noreturn]] void failed(const char* method) const;

private:
    template <class Result>
    Result call(Result (JNIEnv::*invoke)(jobject, jmethodID, const jvalue*), const char* method,
                const char* signature, JavaArguments arguments = {}) const;
    template <class Element, class Array>
    std::vector<Element> primitives(void (JNIEnv::*read)(Array, jsize, jsize, Element*),
                                    const char* method) const;

    JNIEnv* env_;
    jobject object_;
    JavaClass type_;
    SourceLine where_;
};

}  // namespace graphics::datatype
