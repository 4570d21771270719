#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

/// Every engine has it from its start.
const ovos::JavaTypeConversion& genericConversion() {
    return *ovos::JavaTypeConversion::getConversion(ovos::internal::makeInterned("any"));
}

}  // namespace

jobject arrayToJava(const qaArray_tag* array) {
    return javaObjectOf(genericConversion().to(array));
}

matrix::ArrayPtr arrayFromJava(jobject object) {
    return matrix::ArrayPtr(genericConversion().from(object).as<qaArray_tag>());
}

}  // namespace graphics::datatype
