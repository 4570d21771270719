#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "java/JavaClass.h"
#include "java/JavaErrors.h"
#include "java/JavaOutput.h"

// The Java forms of the geometry values that are made from their numbers and give them back as
// "getComponents".

namespace graphics::datatype {

/// "(DD)V" for two.
std::string doublesConstructor(std::size_t count);

/// A new object made by the class's constructor of as many doubles; null when that fails.
template <std::size_t count>
jobject newComponentsObject(JNIEnv* env, JavaClass type,
                            const std::array<double, count>& components) {
    const std::string signature = doublesConstructor(count);
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return JavaOutput(env).newObject(type, signature.c_str(), {components[i]...}).release();
    }
    (std::make_index_sequence<count>());
}

/// The first `count` numbers of the object's components. Raises InputParameterInstance for an
/// object of another class, and JNIFailedCallingMethod when there are fewer.
std::vector<double> componentsOf(JNIEnv* env, jobject object, JavaClass type, std::size_t count,
                                 SourceLine where = SourceLine::current());

}  // namespace graphics::datatype
