#include "java/JavaErrors.h"

namespace graphics::datatype {

void throwJNIClassNotFound(const java_keys::key_JNIClassNotFound& key) { throwError(key); }
void throwJNIFailedCallingMethod(const java_keys::key_JNIFailedCallingMethod& key) {
    throwError(key);
}
void throwInputParameterInstance(const java_keys::key_InputParameterInstance& key) {
    throwError(key);
}
void throwInputMustNotBeNull(const java_keys::key_InputMustNotBeNull& key) { throwError(key); }
void throwInputParameterInstanceFile(const java_keys::key_InputParameterInstanceFile& key) {
    throwError(key);
}

}  // namespace graphics::datatype
