/*
 * Runs text through the registered conversions of scalar types in both directions. conversionOf
 * initialises the module and looks a conversion up by type name; textOf writes a value back as
 * text. The tests pin which texts are refused, how accepted ones are written, and that converted
 * text is a copy the caller owns.
 */
#include <gtest/gtest.h>

#include "vydatatypes/Module.h"
#include "vydatatypes/core/Registration.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/gui/Exceptions.h"

namespace {

// Initialises before each lookup, so no test relies on another having run first.
const ovos::OvoTypeConversion& conversionOf(const char* type) {
    NVInitialize_vydatatypes();
    return graphics::datatype::registeredConversion("asciiString", type);
}

// The temporary UtPtr owns the buffer from to() and lives until the std::string has been copied
// out of it.
std::string textOf(const char* type, ovos::OvoValue value) {
    return vyhost::UtPtr<char>(conversionOf(type).to(value).as<char>()).get();
}

TEST(ScalarText, IsReadWholeAndWrittenBack) {
    // Rows without a third entry get a null there by aggregate initialisation. An int8 takes one
    // character, so "65" is refused; for uint16, "-1" wraps to 65535 while "65536" is refused;
    // 1e39 exceeds the range of float.
    const struct {
        const char* type;
        const char* text;
        const char* written;  // Null when the text is refused.
    } cases[] = {
        {"int8 scalar", "7", "7"},
        {"int8 scalar", "65"},
        {"uint8 scalar", ""},
        {"int16 scalar", "-32768", "-32768"},
        {"int16 scalar", "32768"},
        {"int16 scalar", " 1"},
        {"uint16 scalar", "-1", "65535"},
        {"uint16 scalar", "65536"},
        {"int", "+12", "12"},
        {"int32 scalar", nullptr},
        {"uint32 scalar", "4294967296"},
        {"int64 scalar", "-9223372036854775808", "-9223372036854775808"},
        {"uint64_T", "-1", "18446744073709551615"},
        {"uint64 scalar", "1.0"},
        {"single scalar", "0.1", "0.100000001"},
        {"float", "1e39"},
        {"single", "+Infinity", "inf"},
        {"double scalar", "0.1", "0.10000000000000001"},
        {"double", "1e20", "1e+20"},
        {"double", "-NaN", "-nan"},
        {"double", "1e"},
        {"double", " 1"},
        {"double", "1 "},
        {"double", "+-inf"},
        {"double", nullptr},
        {"logical scalar", "true", "true"},
        {"logical", "false", "false"},
        {"logical", "TRUE"},
        {"logical", "1"},
    };
    for (const auto& [type, text, written] : cases) {
        // PrintToString accepts the null texts in the table, which the std::string constructor
        // does not.
        SCOPED_TRACE(std::string(type) + " from " + testing::PrintToString(text));
        if (written) {
            EXPECT_EQ(textOf(type, conversionOf(type).from(text)), written);
        } else {
            EXPECT_THROW(conversionOf(type).from(text),
                         gui_objects::convert_from_string_utils::ParseException);
        }
    }
}

TEST(ScalarText, ValuesTravelInTheHandleAndTextIsCopied) {
    // The byte 0xC8 is 200 unsigned, and 200 - 256 = -56 signed.
    EXPECT_EQ(conversionOf("int8 scalar").from("\xC8").asInteger(), -56);
    EXPECT_EQ(conversionOf("uint8 scalar").from("\xC8").asInteger(), 200);
    // The handle keeps the float rounding, so the value equals 0.1f and not the double 0.1.
    EXPECT_EQ(conversionOf("single").from("0.1").asDouble(), 0.1f);
    EXPECT_EQ(textOf("logical", ovos::OvoValue::fromInteger(2)), "true");

    const char* text = "abc";
    const vyhost::UtPtr<char> copy(conversionOf("asciiString").from(text).as<char>());
    EXPECT_NE(copy.get(), text);
    EXPECT_STREQ(copy.get(), text);
}

}  // namespace
