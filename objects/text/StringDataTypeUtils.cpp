/*
 * Moves one text between UTF-16 and the array, C and Java forms. Reading an array first checks
 * that it is one present scalar text, while the writing functions release a new object that the
 * caller then owns.
 */
#include "text/StringDataTypeUtils.h"

#include "vydatatypes/core/TextArrays.h"
#include "vydatatypes/text/StringTypes.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/foundation/Unicode.h"

#include "java/JavaInput.h"
#include "java/JavaOutput.h"

namespace graphics::datatype::string_utils {

std::vector<gui_objects::UTF16String> readUTF16Strings(const qaArray_tag* array) {
    if (!array) return {};
    if (!Quorvane::String::isNonMissingScalarText(array, Quorvane::String::CharTolerance{0}))
        throwError<NORVIX::datatypes::UTF16StringDataType::ArrayClass>();
    if (qaIsEmpty(array)) return {};
    // The converted array is a temporary that lives until the call has read it.
    if (Quorvane::String::isString(array))
        return gui_objects::createUTF16StringsFromArray(utils::zqStringToQaArray(array).get());
    return gui_objects::createUTF16StringsFromArray(array);
}

qaArray_tag* textToArray(std::u16string_view text) { return matrix::create(text).release(); }

char* textToCString(std::u16string_view text) {
    // The UTF-8 string ends with this statement, so its characters are duplicated for the caller.
    return text.empty() ? nullptr : utStrdup(rq::i18n::to_string(text).c_str());
}

jobject textToJava(JNIEnv* env, std::u16string_view text) {
    return JavaOutput(env).newString(text).release();
}

std::u16string textFromJava(JNIEnv* env, jobject string) {
    return JavaInput(env, string, javaString).text();
}

}  // namespace graphics::datatype::string_utils
