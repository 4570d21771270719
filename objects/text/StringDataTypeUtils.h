#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vydatatypes/core/JavaConverter.h"
#include "vyhost/gui/UTF16String.h"

#include "java/JavaClass.h"

// What the types of one UTF-16 text share.

namespace graphics::datatype::string_utils {

/// No texts for null and for an empty array, and otherwise those of the one text that the array
/// is. Any other array raises UTF16StringDataType:ArrayClass.
std::vector<gui_objects::UTF16String> readUTF16Strings(const qaArray_tag* array);

/// A char row, NULs included; the empty text gives a 0-by-0 char array.
qaArray_tag* textToArray(std::u16string_view text);
/// New UTF-8 text for `utFree`; null for the empty text.
char* textToCString(std::u16string_view text);

inline std::u16string_view textOf(const std::u16string& text) { return text; }
inline std::u16string_view textOf(const gui_objects::UTF16String& text) {
    return text.to_ustring();
}
/// The text of a value of one text; the null value's is empty.
template <class Value>
std::u16string_view textOfValue(ovos::OvoValue value) {
    return value.isNull() ? u"" : textOf(*value.as<const Value>());
}

jobject textToJava(JNIEnv* env, std::u16string_view text);
/// The text of a `java.lang.String`; raises for any other object, and for null.
std::u16string textFromJava(JNIEnv* env, jobject string);

/// The Java converter of a value that is one text, as a `java.lang.String`. `check` may refuse a
/// text read from Java by raising; the null object gives the empty text unchecked.
template <class Value>
class JavaConverter : public AbstractJavaConverter {
public:
    using Check = void (*)(const std::u16string& text);

    explicit JavaConverter(Check check = nullptr) : check_(check) {}

    ovos::OvoValue to(ovos::OvoValue value) const override {
        return textToJava(getEnv(), textOfValue<Value>(value));
    }
    ovos::OvoValue from(ovos::OvoValue object) const override {
        if (object.isNull()) return new Value();
        std::u16string text = textFromJava(getEnv(), javaObjectOf(object));
        if (check_) check_(text);
        return new Value(std::move(text));
    }
    const char* getJavaTypeName() const override { return javaString.dotted; }

private:
    Check check_;
};

}  // namespace graphics::datatype::string_utils
