/*
 * Converts a UTF-16 text value to and from host arrays and C strings, and registers the type with
 * its Java converter. Both outward conversions read the value through textOfValue, and both inward
 * ones return a newly allocated Text.
 */
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/text/StringTypes.h"
#include "vyhost/foundation/Unicode.h"

#include "frame/TypeDefinition.h"
#include "java/ValueTester.h"
#include "text/StringDataTypeUtils.h"

namespace graphics::datatype {
namespace {

using Text = gui_objects::UTF16String;
using UTF16StringJavaConverter = string_utils::JavaConverter<Text>;

}  // namespace

ovos::OvoValue UTF16StringMC::to(ovos::OvoValue value) const {
    return string_utils::textToArray(string_utils::textOfValue<Text>(value));
}

ovos::OvoValue UTF16StringMC::from(ovos::OvoValue array) const {
    std::vector<Text> texts = string_utils::readUTF16Strings(array.as<const qaArray_tag>());
    // No strings at all is accepted and gives an empty text; two or more are refused, so front()
    // below is the only string.
    if (texts.size() > 1) throwError<NORVIX::datatypes::UTF16StringDataType::NumberOfStrings>();
    return texts.empty() ? new Text : new Text(std::move(texts.front()));
}

ovos::OvoValue UTF16StringSC::to(ovos::OvoValue value) const {
    return string_utils::textToCString(string_utils::textOfValue<Text>(value));
}

ovos::OvoValue UTF16StringSC::from(ovos::OvoValue text) const {
    return new Text(rq::i18n::to_ustring(orEmpty(text.as<const char>())));
}

// The two sizes describe the same storage, 32 bytes of 8 bits being 256 bits, so they must change
// together.
VY_DEFINE_DATA_TYPE(UTF16String, new Text, .sizeInBits = 256, .valueSizeInBytes = 32);
VY_DEFINE_REGISTRATION(UTF16String, UTF16StringJavaConverter);
VY_JAVA_TESTER(UTF16String, new Text, UTF16StringJavaConverter);

}  // namespace graphics::datatype
