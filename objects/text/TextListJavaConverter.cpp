/*
 * Passes the texts of a value to Java as a string array and back.
 */
#include "text/TextListJavaConverter.h"

#include "java/JavaConverterUtils.h"
#include "java/JavaOutput.h"

namespace graphics::datatype {

jobject textsToJava(JNIEnv* env, const TextString* value) {
    if (!value) return nullptr;
    return JavaOutput(env).newStrings(value->getUString()).release();
}

matrix::ArrayPtr textsFromJava(JNIEnv* env, jobject strings) {
    std::vector<std::u16string> texts;
    if (strings) getStringsFromJavaStringArray(env, strings, texts);
    // A cell lets several texts keep their own lengths, where the rows of one char matrix share a
    // width.
    return matrix::ArrayPtr(texts.size() > 1 ? createCellColumnFromStrings(texts)
                                             : createCharMatrixFromStrings(texts));
}

}  // namespace graphics::datatype
