#include "geometry/ComponentsJava.h"

#include <string>

#include "java/JavaInput.h"

namespace graphics::datatype {

std::string doublesConstructor(std::size_t count) {
    std::string signature(count + 3, 'D');
    signature.front() = '(';
    signature.replace(count + 1, 2, ")V");
    return signature;
}

std::vector<double> componentsOf(JNIEnv* env, jobject object, JavaClass type, std::size_t count,
                                 SourceLine where) {
    const JavaInput input(env, object, type, where);
    std::optional<std::vector<double>> components = input.callDoubles("getComponents");
    if (!components || components->size() < count) input.failed("getComponents");
    components->resize(count);
    return std::move(*components);
}

}  // namespace graphics::datatype
