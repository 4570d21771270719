#include "layout/JavaDoubles.h"

#include "java/JavaInput.h"

namespace graphics::datatype {

std::vector<double> readJavaDoubles(JNIEnv* env, jobject object, SourceLine where) {
    if (!isJavaInstance(env, object, javaDoubleArray, where)) {
        throwError(java_keys::key_InputParameterInstanceFile(std::string(javaDoubleArray.dotted),
                                                             where.file, where.lineText()));
    }
    return JavaInput(env, object, javaDoubleArray, where).doubles();
}

}  // namespace graphics::datatype
