/*
 * Checks the type whose values are class names: how two names compare, and which arrays and texts
 * it reads. Comparison ignores case and lets the first name be longer than the second, so swapping
 * the arguments can change the answer. Text goes in, but converting a value back to text yields
 * only "null".
 */
#include <gtest/gtest.h>

#include "vydatatypes/core/ClassNameTable.h"
#include "vydatatypes/frame/TypeName.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::TypeNameDataType;

TEST(TypeName, EqualsALongerNameUnlessItIsAShortTypeName) {
    const Type type("TypeName");
    struct Case {
        const char* first;
        const char* second;
        bool equal;
    };
    // "norvix.graphics.axis.Axes" equals its beginning "norvix.graphics", yet axestoolbar does not
    // equal axes, nor uibuttonx uiButton: a short type name has to match whole. Null equals null
    // but not the empty text.
    const Case cases[] = {
        {"Axes", "axes", true},
        {"axestoolbar", "axes", false},
        {"axestoolbar", "AxesToolbar", true},
        {"uibuttonx", "uiButton", false},
        {"norvix.graphics.axis.Axes", "norvix.graphics", true},
        {"norvix.graphics", "norvix.graphics.axis.Axes", false},
        {"ax", "axes", false},
        {"line", "", true},
        {"", "", true},
        {nullptr, nullptr, true},
        {nullptr, "", false},
        {"", nullptr, false},
    };
    for (const Case& pair : cases) {
        SCOPED_TRACE(std::string(pair.first ? pair.first : "null") + " and " +
                     (pair.second ? pair.second : "null"));
        EXPECT_EQ(type->isEqual(pair.first, pair.second), pair.equal);
        // Names have no order, so unequal ones give Unordered rather than less or greater.
        EXPECT_EQ(type->compare(pair.first, pair.second),
                  pair.equal ? ovos::OvoOrderRelation::Equal : ovos::OvoOrderRelation::Unordered);
    }

    // The cast to a reference throws if the registered type is of another class, where a pointer
    // cast would give null.
    const auto& names = dynamic_cast<const TypeNameDataType&>(*type.get());
    // Null and the empty text match here, although isEqual tells them apart.
    EXPECT_TRUE(names.isCaseInsensitiveMatch(nullptr, ""));
    EXPECT_FALSE(names.isCaseInsensitiveMatch("axes", "axe"));
    EXPECT_TRUE(names.isRegexpMatch("UIControl", "^uic"));
    // Exact counts: adding or removing a table entry means changing these numbers. One name can
    // have several entries, as "line" has five.
    EXPECT_EQ(vydatatypes::typemap::getMergedObjectAndUIComponentTypeMap()->size(), 126U);
    EXPECT_EQ(vydatatypes::typemap::getClassNameMap()->count("line"), 5U);
}

TEST(TypeName, TakesOneTextAndGivesNoTextBack) {
    const Type type("TypeName");
    EXPECT_STREQ(type->getName(), "TypeName");
    EXPECT_STREQ(type->getDeclarationName(), "char *");
    EXPECT_EQ(type->getSizeInBits(), 0U);
    // Four characters and the terminator: 4 + 1 = 5.
    EXPECT_EQ(type->getValueSizeInBytes("axes"), 5U);
    EXPECT_EQ(type->copy(nullptr), nullptr);
    EXPECT_TRUE(type->getDefaultValue().isNull());

    // Input that is not text gives an empty char array instead of an error; so do a missing
    // string, null and a cell, even one that holds text.
    expectArrays(type, {
                           {chars("uicontrol"), "char 1x9 'uicontrol'"},
                           {strings({"figure"}), "char 1x6 'figure'"},
                           {scalar(1), "char 0x0 ''"},
                           {cell({chars("axes")}), "char 0x0 ''"},
                           {strings({missing}), "char 0x0 ''"},
                           {nullptr, "char 0x0 ''"},
                       });

    // The text conversion keeps its own copy of the text.
    std::string text = "axes";
    const ovos::OwnedValue value = type.fromText(text.c_str());
    // The new text has the same length, so the string can reuse its buffer; a kept pointer would
    // then read "line".
    text = "line";
    EXPECT_STREQ(value.as<const char>(), "axes");
    EXPECT_EQ(type.toText(value.get()), "null");
}

}  // namespace
}  // namespace vytest
