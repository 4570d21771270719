/*
 * Checks two text types against a running engine. The unicodeString type is looked up in the
 * repository and a text is taken from an array into UTF-16, copied, compared and turned back. A
 * categorical array is then passed to the method named string, which must give a string array of
 * the same shape.
 */
#include <string>

#include <gtest/gtest.h>

#include "vyhost/objects/Categorical.h"
#include "vyhost/objects/Engine.h"
#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Repository.h"

#include "support/Arrays.h"
#include "support/Errors.h"

namespace {

using namespace vytest;
using ovos::OvoTypeRepository;
using ovos::internal::makeInterned;

TEST(UnicodeString, EveryEngineConvertsOneTextWithoutLoss) {
    const vyhost::Engine engine;
    const ovos::OvoId name = makeInterned("unicodeString");
    const auto* type = OvoTypeRepository::getType(name);
    const auto* conversion = OvoTypeRepository::getConversion(makeInterned("any"), name);
    ASSERT_TRUE(type && conversion);

    // In UTF-8 this is 2 + 1 + 4 + 1 = 8 bytes; in UTF-16 it is 5 units, because the clef takes a
    // surrogate pair. Both lengths are given so that the NUL does not end the text.
    const std::string text("é\0𝄞 ", 8);
    for (const Array& given : {chars(text), strings({text})}) {
        const ovos::OwnedValue value(type, conversion->from(given.get()));
        EXPECT_EQ(*value.as<std::u16string>(), std::u16string(u"é\0𝄞 ", 5));

        const ovos::OwnedValue copy(type, type->copy(value.get()));
        EXPECT_TRUE(type->isEqual(copy.get(), value.get()));
        EXPECT_FALSE(type->isEqual(copy.get(), type->getDefaultValue()));
        EXPECT_EQ(describe(Array(conversion->to(copy.get()).as<qaArray_tag>())),
                  describe(chars(text)));
    }
    for (const Array& given : {Array(), row({1, 2}), strings({missing}), charMatrix({"a", "b"})}) {
        EXPECT_EQ(errorOf([&] { conversion->from(given.get()); }).id, "NORVIX:class:RequireString");
    }
}

TEST(Categorical, BecomesStringsOfTheSameShape) {
    const vyhost::Engine engine;
    // Values fill the array column by column and the fourth, which is not given, counts as
    // missing; the expected strings below are listed row by row.
    const Array array = vyhost::createCategoricalArray({2, 2}, {u"low", missing, u"high"});
    EXPECT_EQ(qaGetClassID(array), qaOPAQUE_CLASS);
    EXPECT_STREQ(qaGetClassName(array), "categorical");

    const qaArray_tag* inputs[] = {array};
    EXPECT_EQ(describe(omCallMethod(OvoGetPublicClient(), "string", inputs)),
              describe(strings(2, 2, {"low", "high", missing, missing})));
}

}  // namespace
