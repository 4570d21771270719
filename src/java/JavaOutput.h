#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "java/JavaClass.h"

namespace graphics::datatype {

/// Makes Java objects for a converter's `to`. A step that fails clears the Java exception and gives
/// null, and so does every step after it: only the last result needs looking at.
class JavaOutput {
public:
    explicit JavaOutput(JNIEnv* env) : env_(env) {}

    LocalRef<> newObject(JavaClass type, const char* signature, JavaArguments arguments);
    /// The result of a static method.
    LocalRef<> callStatic(JavaClass type, const char* method, const char* signature,
                          JavaArguments arguments);

    /// From UTF-8.
    LocalRef<> newString(std::string_view text);
    LocalRef<> newString(std::u16string_view text);

    LocalRef<> newInts(std::span<const jint> values);
    LocalRef<> newDoubles(std::span<const double> values);
    LocalRef<> newStrings(std::span<const std::string> texts);
    LocalRef<> newStrings(std::span<const std::u16string> texts);
    LocalRef<> newArray(JavaClass elementType, std::size_t count,
                        const std::function<LocalRef<>(std::size_t)>& makeElement);

    bool failed() const { return failed_; }

private:
    LocalRef<jclass> findClass(JavaClass type);
    /// Whether a Java array can have that many elements, and all has gone well so far.
    bool canHold(std::size_t count);
    /// Records the outcome of a JNI call, and tells whether all has gone well so far.
    bool check(bool succeeded = true);

    template <class Array, class Element>
    LocalRef<> newPrimitives(std::span<const Element> values, Array (JNIEnv::*create)(jsize),
                             void (JNIEnv::*fill)(Array, jsize, jsize, const Element*));

    JNIEnv* env_;
    bool failed_ = false;
};

}  // namespace graphics::datatype
