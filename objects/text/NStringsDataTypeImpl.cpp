/*
 * Converts lists of strings between host arrays, parsed text and Java string arrays, and compares
 * them. The lists hold narrow text, so the Java side converts to and from UTF-16 on its way. Where
 * nothing is given, the Java converter starts from the default list, while null values go out as
 * null or as an empty array.
 */
#include "vydatatypes/text/StringTypes.h"
#include "vyhost/array/Array.h"
#include "vyhost/foundation/Unicode.h"

#include "array/ParsedStrings.h"
#include "frame/TypeDefinition.h"
#include "java/JavaConverterUtils.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

// Going out, the texts are gathered first and handed over as one Java array.
class NStringsJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        const auto& list = *value.as<const NStrings>();
        std::vector<std::u16string> texts;
        // An entry may be null and then goes out as an empty string, since no text can be made
        // from a null pointer.
        for (int i = 0; i < list.getNumStrings(); ++i)
            texts.push_back(rq::i18n::to_ustring(list[i] ? list[i] : ""));
        return JavaOutput(getEnv()).newStrings(texts).release();
    }

    /// Reads the strings as UTF-16, so that every character survives. No strings, and null, give
    /// the empty list that the type starts with.
    ovos::OvoValue from(ovos::OvoValue object) const override {
        std::vector<std::u16string> texts;
        if (!object.isNull()) getStringsFromJavaStringArray(getEnv(), javaObjectOf(object), texts);
        if (texts.empty()) return new NStrings;
        // The list gets its full size first and is then filled by position. The unique_ptr frees
        // it if a conversion throws before release.
        auto list = std::make_unique<NStrings>(static_cast<unsigned>(texts.size()), nullptr);
        for (std::size_t i = 0; i < texts.size(); ++i)
            list->setStringAt(static_cast<int>(i), rq::i18n::to_string(texts[i]).c_str());
        return list.release();
    }

    const char* getJavaTypeName() const override { return javaStringArray.dotted; }
};

}  // namespace

// The format counts as well as the texts, so lists with equal strings in different formats are not
// equal.
bool NStringsValueDataType::isEqual(ovos::OvoValue first, ovos::OvoValue second) const {
    // Two nulls are equal and a null differs from any list; past this line both may be
    // dereferenced.
    if (first.isNull() || second.isNull()) return first.isNull() && second.isNull();
    const auto& one = *first.as<const NStrings>();
    const auto& other = *second.as<const NStrings>();
    return one.getFormat() == other.getFormat() && one == other;
}

ovos::OvoValue NStringsMC::to(ovos::OvoValue value) const {
    // Null gives a 0-by-0 double array and not an empty char or cell array.
    return value.isNull() ? qaCreateDoubleMatrix(0, 0, qaREAL)
                          : value.as<const NStrings>()->toMatrix();
}

ovos::OvoValue NStringsMC::from(ovos::OvoValue array) const {
    return new NStrings(array.as<const qaArray_tag>());
}

/// The list has no text form.
ovos::OvoValue NStringsSC::to(ovos::OvoValue) const { return nullptr; }

ovos::OvoValue NStringsSC::from(ovos::OvoValue text) const {
    return fromParsedStrings<NStrings>(text.as<const char>());
}

VY_DEFINE_DATA_TYPE(NStrings, new NStrings, .sizeInBits = 192, .valueSizeInBytes = 24);
VY_DEFINE_REGISTRATION(NStrings, NStringsJavaConverter);
VY_JAVA_TESTER(NStrings, new NStrings, NStringsJavaConverter);

}  // namespace graphics::datatype
