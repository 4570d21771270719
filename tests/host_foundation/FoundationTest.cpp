/*
 * Checks that an exception keeps its type, identifier and message when stored and thrown again,
 * and that conversion between UTF-8 and UTF-16 replaces malformed input instead of failing.
 */
#include <gtest/gtest.h>

#include "vyhost/array/Errors.h"
#include "vyhost/foundation/Exception.h"
#include "vyhost/foundation/Unicode.h"

namespace {

using foundation::core::except::Exception;

struct NotAKeyword : resource_core::BaseMsgID {
    NotAKeyword() : BaseMsgID("NORVIX:datatypes:InvalidEnumValue") {
        // This argument looks like a placeholder itself. It must appear literally in the message
        // and not be replaced by the second argument.
        addArgument(u"{1}\u00e9");
        addArgument("'a'");
    }
};

TEST(Exception, SurvivesAnExceptionPointerWithItsOwnIdentifier) {
    boost::exception_ptr stored;
    try {
        // The second argument replaces the identifier but not the message, which is still found by
        // its own catalog and key.
        throw Exception<NotAKeyword>(NotAKeyword(), "NORVIX:other:Identifier");
    } catch (...) {
        stored = boost::current_exception();
    }
    try {
        qaReThrowException(stored);
    } catch (const Exception<NotAKeyword>& error) {
        EXPECT_EQ(error.GetID(), "NORVIX:other:Identifier");
        EXPECT_EQ(error.GetMsgID().catalog(), "NORVIX:datatypes");
        EXPECT_EQ(error.GetMsgID().key(), "InvalidEnumValue");
        EXPECT_STREQ(error.what(),
                     "'{1}\u00e9' is not a valid value. Use one of these values: 'a'.");
    }
}

TEST(Unicode, ConvertsBothWaysAndReplacesWhatIsIllFormed) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero, which a C string would end at.
    const auto narrow = "a\0\u00e9\u20ac\U0001F600"s;
    const auto wide = u"a\0\u00e9\u20ac\U0001F600"s;
    EXPECT_EQ(rq::i18n::to_ustring(narrow), wide);
    EXPECT_EQ(rq::i18n::to_string(wide), narrow);

    // These are a stray continuation byte, a cut-off sequence, an overlong form, an encoded
    // surrogate and a byte that UTF-8 never uses. Each gives one replacement character, not one
    // per byte.
    for (const char* illFormed : {"\x80", "\xE2\x82", "\xE0\x80\x80", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_EQ(rq::i18n::to_ustring(illFormed), u"\uFFFD");
    }
    EXPECT_EQ(rq::i18n::to_string(std::u16string{0xD800, u'a', 0xDC00}), "\uFFFDa\uFFFD");
}

}  // namespace
