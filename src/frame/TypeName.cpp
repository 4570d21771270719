#include "vydatatypes/frame/TypeName.h"

#include <string>

#include "vydatatypes/core/ClassNameTable.h"
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/TextArrays.h"
#include "vyhost/array/Strings.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/services/Regexp.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

using ovos::OvoValue;

/// Folds ASCII letters only, so that the answer is the same under every locale.
char folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : c;
}

/// Whether the first `count` characters agree without regard to case; both texts end at their NUL.
bool sameFolded(const char* first, const char* second, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (folded(first[i]) != folded(second[i])) return false;
        if (first[i] == '\0') return true;
    }
    return true;
}

bool sameFolded(const char* first, const char* second) {
    return sameFolded(first, second, std::string::npos);
}

bool isShortTypeName(const std::string& name) {
    std::string key;
    for (char c : name) key += folded(c);
    return vydatatypes::typemap::getMergedObjectAndUIComponentTypeMap()->contains(key);
}

const char* textOf(OvoValue value) { return orEmpty(value.as<const char>()); }

}  // namespace

VY_DEFINE_DATA_TYPE(TypeName, nullptr, .sizeInBits = 0, .valueSizeInBytes = 0,
                    .declarationName = "char *");

bool TypeNameDataType::isEqual(OvoValue first, OvoValue second) const {
    if (first.isNull() || second.isNull()) return first.isNull() && second.isNull();
    const char* longer = first.as<const char>();
    const std::string prefix = second.as<const char>();
    if (!sameFolded(longer, prefix.c_str(), prefix.size())) return false;
    return !isShortTypeName(prefix) || sameFolded(longer, prefix.c_str());
}

std::size_t TypeNameDataType::getValueSizeInBytes(OvoValue value) const {
    return utStrlen(value.as<const char>()) + 1;
}

OvoValue TypeNameDataType::copy(OvoValue value) const { return utStrdup(value.as<const char>()); }

void TypeNameDataType::destroy(OvoValue value) const { utFree(value.as<char>()); }

bool TypeNameDataType::isRegexpMatch(OvoValue text, OvoValue pattern) const {
    return reMatchi(textOf(text), textOf(pattern));
}

bool TypeNameDataType::isCaseInsensitiveMatch(OvoValue first, OvoValue second) const {
    return sameFolded(textOf(first), textOf(second));
}

OvoValue TypeNameMC::to(OvoValue value) const { return qaCreateString(value.as<const char>()); }

OvoValue TypeNameMC::from(OvoValue other) const {
    const auto* array = other.as<const qaArray_tag>();
    if (!array || qaIsCell(array)) return nullptr;
    const std::optional<std::string> text = scalarTextOf(array);
    return text ? utStrdup(text->c_str()) : nullptr;
}

OvoValue TypeNameSC::to(OvoValue) const { return nullptr; }

OvoValue TypeNameSC::from(OvoValue text) const { return utStrdup(text.as<const char>()); }

VY_DEFINE_REGISTRATION(TypeName, GenericJavaConverter<TypeNameMC>);

}  // namespace graphics::datatype
