#include "layout/JavaDoubles.h"

#include "java/JavaInput.h"

namespace graphics::datatype {

std::vector<double> readJavaDoubles(JNIEnv* env, jobject object, SourceLine where) {
    requireJavaInstance(env, object, javaDoubleArray, where);
    return JavaInput(env, object, javaDoubleArray, where).doubles();
}

}  // namespace graphics::datatype
