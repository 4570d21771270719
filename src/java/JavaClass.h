#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include <jni.h>

#include "vyhost/java/LocalRef.h"
#include "vyhost/objects/Value.h"

namespace graphics::datatype {

using vyhost::LocalRef;

/// The name of a Java class: dotted for messages and the host, with slashes for lookups.
struct JavaClass {
    const char* dotted;
    /// For array classes only, whose lookup name does not follow from the dotted one.
    const char* descriptor = nullptr;

    std::string slashed() const;
};

inline constexpr JavaClass javaString{"java.lang.String"};
inline constexpr JavaClass javaStringArray{"java.lang.String[]", "[Ljava/lang/String;"};
inline constexpr JavaClass javaDoubleArray{"double[]", "[D"};
inline constexpr JavaClass javaFloatArray{"float[]", "[F"};
inline constexpr JavaClass javaArrayRef{"com.quorvane.kwb.types.NVArrayRef"};

/// One argument of a Java call, of exactly the type that the signature names.
struct JavaArgument {
    JavaArgument(bool value) : raw{.z = value} {}
    JavaArgument(int value) : raw{.i = value} {}
    JavaArgument(jlong value) : raw{.j = value} {}
    JavaArgument(float value) : raw{.f = value} {}
    JavaArgument(double value) : raw{.d = value} {}
    JavaArgument(jobject value) : raw{.l = value} {}
    template <class T>
    JavaArgument(const LocalRef<T>& value) : raw{.l = value.get()} {}
    /// Would otherwise pass as a boolean.
    JavaArgument(const char*) = delete;

    jvalue raw;
};

using JavaArguments = std::initializer_list<JavaArgument>;

/// The arguments as the JNI takes them.
std::vector<jvalue> rawArguments(JavaArguments arguments);

/// The Java object that a conversion's `from` is given.
inline jobject javaObjectOf(ovos::OvoValue handle) {
    return handle.as<std::remove_pointer_t<jobject>>();
}

}  // namespace graphics::datatype
