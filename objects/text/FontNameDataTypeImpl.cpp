/*
 * Keeps a font name as UTF-16 text ending in NUL and converts it between host arrays, narrow text
 * and Java. nameOf reads a value without copying it, and duplicate makes the copies that become
 * new values. Host arrays and Java objects are checked before a name is taken from them, with
 * separate errors for the two sources.
 */
#include <memory>
#include <string>

#include "vydatatypes/text/StringTypes.h"
#include "vyhost/array/Array.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/foundation/Unicode.h"

#include "frame/TypeDefinition.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

namespace set_chck = component_NORVIX::component_vy::catalog_set_chck;

/// The refusals of a host array carry an identifier of their own and the text of their key.
template <class Key>
[[noreturn]] void refuseArray() {
    // The throw below keeps the promise not to return, even if the call before it comes back.
    const Error<Key> error(Key(), "NORVIX:class:NORVIXConversionError");
    matrix::detail::do_legacy_qa_error(error);
    throw error;
}

// Null reads as an empty name. The view borrows the value's memory and must not outlive it.
std::u16string_view nameOf(ovos::OvoValue value) {
    return value.isNull() ? u"" : std::u16string_view(value.as<const char16_t>());
}

// The view need not end in NUL, so it goes through a string that does. The copy stops at the first
// NUL in the name.
char16_t* duplicate(std::u16string_view name) { return utf16_strdup(std::u16string(name).c_str()); }

class FontNameJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        JavaOutput java(getEnv());
        return java
            .callStatic(javaClass, "newInstance",
                        "(Ljava/lang/String;)Lcom/quorvane/vy/types/VYFontName;",
                        {java.newString(nameOf(value))})
            .release();
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        if (object.isNull()) refuseName();
        const JavaInput input(getEnv(), javaObjectOf(object), javaClass);
        // The optional tells a missing name, which is refused, from one that is present.
        const std::optional<std::u16string> name = input.callString("getFontName");
        if (!name) refuseName();
        // A Java string may contain NUL; "ab\0c" gives "ab", and without a NUL the whole name is
        // kept.
        return duplicate(std::u16string_view(*name).substr(0, name->find(u'\0')));
    }

    const char* getJavaTypeName() const override { return javaClass.dotted; }

private:
    /// Neither a null object nor an object without a name names a font.
    [[noreturn]] static void refuseName() {
        throwError<component_NORVIX::catalog_JavaConversion::key_InvalidFontName>();
    }

    static constexpr JavaClass javaClass{"com.quorvane.vy.types.VYFontName"};
};

}  // namespace

// Both pointers have to be non-null, as their lengths are measured.
bool equalTexts(const char16_t* first, const char16_t* second) {
    return std::u16string_view(first) == std::u16string_view(second);
}

ovos::OvoValue FontNameMC::to(ovos::OvoValue value) const {
    // The converter gets a pointer to this string, so it has to stay alive during the call. A null
    // value is converted as an empty name.
    const std::u16string name(nameOf(value));
    return registeredConversion("any", "unicodeString").to(&name);
}

ovos::OvoValue FontNameMC::from(ovos::OvoValue value) const {
    const auto* array = value.as<const qaArray_tag>();
    // Emptiness comes before shape: a 0-by-0 array is refused as empty, a 2-by-3 one as not being
    // a single line.
    if (!array || qaIsEmpty(array)) refuseArray<set_chck::key_ExpectedNonEmptyString>();
    if (qaGetNumberOfDimensions(array) != 2 || qaGetM(array) != 1)
        refuseArray<set_chck::key_ExpectedSingleLineString>();

    const ovos::OvoTypeConversion& unicode = registeredConversion("any", "unicodeString");
    // Owns the converted string, so it is freed after the copy as well as on a refusal.
    const std::unique_ptr<std::u16string> text(unicode.from(array).as<std::u16string>());
    // A leading NUL counts as empty, because the copy would end right there.
    if (!text || text->empty() || text->front() == u'\0')
        refuseArray<set_chck::key_ExpectedNonEmptyString>();
    return duplicate(*text);
}

ovos::OvoValue FontNameSC::to(ovos::OvoValue value) const {
    return value.isNull() ? nullptr : utStrdup(rq::i18n::to_string(nameOf(value)).c_str());
}

ovos::OvoValue FontNameSC::from(ovos::OvoValue text) const {
    return text.isNull() ? nullptr : duplicate(rq::i18n::to_ustring(text.as<const char>()));
}

// The default is made by duplicate, so it is allocated like the values read in.
VY_DEFINE_DATA_TYPE(FontName, duplicate(u"FixedWidth"), .sizeInBits = 16, .valueSizeInBytes = 2);
VY_DEFINE_REGISTRATION(FontName, FontNameJavaConverter);
VY_JAVA_TESTER(FontName, duplicate(u"FixedWidth"), FontNameJavaConverter);

}  // namespace graphics::datatype
