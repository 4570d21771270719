/*
 * Takes a UTF-16 format string only when the parser reports exactly one conversion and no error,
 * and moves such strings between arrays, C text and Java. The array and C text readers call
 * validatePrintfFormat before they allocate the new value, and CheckedConverter hands the same
 * function to the Java side. The parser reports through callbacks, so the verdict is formed from
 * the counters once parsing has ended.
 */
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/text/StringTypes.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/gui/PrintfParser.h"

#include "frame/TypeDefinition.h"
#include "text/StringDataTypeUtils.h"

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::PrintfFormatDataType;
namespace parser = gui_objects::printf_parser;

class ValidateCallbacks final : public parser::PrintfParserCallbacks {
public:
    void onConversion() override { ++conversions; }
    void onError(std::uint32_t code) override {
        failed = true;
        lastError = code;
    }

    std::uint32_t conversions = 0;
    bool failed = false;
    // Set together with failed and read only when that is true; a later report overwrites an
    // earlier one.
    std::uint32_t lastError = 0;
};

using PrintfFormatJavaConverter = string_utils::JavaConverter<std::u16string>;

struct CheckedConverter : PrintfFormatJavaConverter {
    // Binds the check here, because the base's default of nullptr would take any Java text.
    CheckedConverter() : PrintfFormatJavaConverter(validatePrintfFormat) {}
};

}  // namespace

void validatePrintfFormat(const std::u16string& format) {
    ValidateCallbacks callbacks;
    parser::parse(format.data(), format.size(), callbacks);
    // Two conversions without an error leave conversions at 2, so the call goes on to
    // InvalidFormat, as does a format with none.
    if (!format.empty() && callbacks.conversions == 1 && !callbacks.failed) return;
    if (callbacks.failed) {
        // Each named code leaves by raising, so no case runs into the next; any other code ends in
        // InvalidFormat below.
        switch (callbacks.lastError) {
            case parser::UnsupportedType:
                throwError<keys::UnsupportedType>();
            case parser::DynamicNumber:
                throwError<keys::DynamicNumber>();
            case parser::NumberTooLarge:
                throwError<keys::NumberTooLarge>();
            default:
                break;
        }
    }
    throwError<keys::InvalidFormat>();
}

ovos::OvoValue PrintfFormatMC::to(ovos::OvoValue value) const {
    return string_utils::textToArray(string_utils::textOfValue<std::u16string>(value));
}

ovos::OvoValue PrintfFormatMC::from(ovos::OvoValue array) const {
    const auto texts = string_utils::readUTF16Strings(array.as<const qaArray_tag>());
    // Null yields no text, so its size of 0 raises InvalidFormat here.
    if (texts.size() != 1) throwError<keys::InvalidFormat>();
    validatePrintfFormat(texts.front().to_ustring());
    return new std::u16string(texts.front().to_ustring());
}

ovos::OvoValue PrintfFormatSC::to(ovos::OvoValue value) const {
    return string_utils::textToCString(string_utils::textOfValue<std::u16string>(value));
}

ovos::OvoValue PrintfFormatSC::from(ovos::OvoValue text) const {
    std::u16string format = rq::i18n::to_ustring(orEmpty(text.as<const char>()));
    validatePrintfFormat(format);
    return new std::u16string(std::move(format));
}

VY_DEFINE_DATA_TYPE(PrintfFormat, new std::u16string, .sizeInBits = 256, .valueSizeInBytes = 32);
VY_DEFINE_REGISTRATION(PrintfFormat, CheckedConverter);

}  // namespace graphics::datatype
