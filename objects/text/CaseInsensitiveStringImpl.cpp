/*
 * Keeps a plain C string as the value and converts it from host arrays and text. Values read in
 * are copies made with utStrdup.
 */
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/text/StringTypes.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {

// Neither pointer may be null, since a string_view built from a pointer measures its length.
bool sameTextIgnoringCase(const char* first, const char* second) {
    return equalsIgnoringCase(std::string_view(first), std::string_view(second));
}

ovos::OvoValue CaseInsensitiveStringMC::to(ovos::OvoValue value) const {
    return qaCreateString(value.as<const char>());
}

ovos::OvoValue CaseInsensitiveStringMC::from(ovos::OvoValue array) const {
    // The std::string is gone after this statement, so the characters have to be copied here.
    return utStrdup(qaArrayToStdString(array.as<const qaArray_tag>()).c_str());
}

/// The type has no text form.
ovos::OvoValue CaseInsensitiveStringSC::to(ovos::OvoValue) const { return nullptr; }

/// A copy: the text stays its caller's.
ovos::OvoValue CaseInsensitiveStringSC::from(ovos::OvoValue text) const {
    return utStrdup(text.as<const char>());
}

// The default value is null, not an empty string.
VY_DEFINE_DATA_TYPE(CaseInsensitiveString, nullptr, .sizeInBits = 8, .valueSizeInBytes = 1);
VY_DEFINE_REGISTRATION(CaseInsensitiveString, GenericJavaConverter<CaseInsensitiveStringMC>);

}  // namespace graphics::datatype
