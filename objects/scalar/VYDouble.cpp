/*
 * Boxes a double in a Java VYDouble and reads it back; the new local reference passes to the
 * caller.
 */
#include "scalar/VYDouble.h"

#include "java/JavaInput.h"
#include "java/JavaOutput.h"

namespace graphics::datatype {

jobject newVYDouble(JNIEnv* env, double value) {
    return JavaOutput(env).newObject(vyDouble, "(D)V", {value}).release();
}

double readVYDouble(JNIEnv* env, jobject object) {
    return JavaInput(env, object, vyDouble).callDouble("getValue");
}

}  // namespace graphics::datatype
