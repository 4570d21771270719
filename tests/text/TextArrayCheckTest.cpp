/*
 * Tests how a TextArrayCheck sorts arrays into those it accepts and refuses, and how a filter puts
 * a NumericOrString into an object's property. The first test folds the flags of a check into one
 * string, so that each row of its table also fixes which flags stay unset. The second defines its
 * classes at run time, one with the property that the filter needs and one without it.
 */
#include <gtest/gtest.h>

#include "vydatatypes/text/NumericOrString.h"
#include "vydatatypes/text/TextArrayCheck.h"
#include "vyhost/objects/Categorical.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/Property.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::NumericOrString;
using graphics::datatype::TextArrayCheck;

/// The check's verdict: "refused", or "valid" and each flag that it sets.
std::string verdictOf(const Array& array) {
    // The flags are read only once check() has run and isValid() holds. A refusal that leaves the
    // error pointer empty gets a verdict of its own, which no row expects, so it fails the test.
    TextArrayCheck check(array);
    boost::exception_ptr error;
    check.check(error);
    if (!check.isValid()) return error ? "refused" : "refused without error";
    std::string flags = "valid";
    if (check.isCharArray()) flags += " char";
    if (check.hasArrayFlag80()) flags += " numeric";
    if (check.isStringObject()) flags += " string";
    if (check.isCellOfCharRows()) flags += " texts";
    if (check.hasFlaggedCellElement()) flags += " numbers";
    if (check.hasStringCellElement()) flags += " strings";
    if (check.isCategorical()) flags += " categorical";
    return flags;
}

TEST(TextArrayCheck, ClassifiesWhatItAccepts) {
    // An empty logical or cell array is valid without a flag, while a logical array with an
    // element is refused. A cell that holds another cell is refused even when the inner one is
    // empty.
    const std::pair<Array, std::string> cases[] = {
        {nullptr, "refused"},
        {chars("ab"), "valid char"},
        {row({1, 2}), "valid numeric"},
        {zeros({0, 0}, qaLOGICAL_CLASS), "valid"},
        {zeros({0, 0}, qaCELL_CLASS), "valid"},
        {logical({true}), "refused"},
        {structure(), "refused"},
        {functionHandle("f"), "refused"},
        {strings({"a", "b"}), "valid string"},
        {cell(2, 1, {chars("a"), chars("b")}), "valid texts"},
        {cell(2, 1, {scalar(1), chars("a")}), "valid numbers"},
        {cell({chars("a"), scalar(1), nullptr}), "valid strings"},
        {cell({nullptr, scalar(1)}), "valid strings"},
        {cell({chars("a"), cell({})}), "refused"},
        {vyhost::createCategoricalArray({1, 1}, {u"x"}), "valid categorical"},
        {object(), "refused"},
    };
    for (const auto& [array, expected] : cases) {
        // All rows share one EXPECT, so the trace tells which array failed.
        SCOPED_TRACE(describe(array.get()));
        EXPECT_EQ(verdictOf(array), expected);
    }
}

TEST(NumericOrString, FilterSetsTheTextOfTheObject) {
    const ovos::OvoDataType* type = Type("NumericOrString").get();
    const ovos::OvoInterfacePtr text =
        vyhost::defineClass("texttest.Text", {.properties = {{"String_I", type}}}).createObject();
    const NumericOrString value(Array(row({1, 2})).get());
    graphics::datatype::filter_NumericOrStringToTextPrimitive(text.get(), value);
    const auto* property = ovos::OvoPropInfoPtrHelper::getObject(
        text->findProperty(ovos::internal::makeInterned("String_I")));
    ASSERT_NE(property, nullptr);
    // The value is compared through the datatype, by content, since the property need not hold the
    // same object as the local value.
    EXPECT_TRUE(type->isEqual(property->getValue(text).get(), &value));

    const ovos::OvoInterfacePtr other = vyhost::defineClass("texttest.Other").createObject();
    // An object without the property and a null target must end in the same error. The cast gives
    // both entries of the braced list one type, which the loop needs.
    for (ovos::OvoInterface* target : {other.get(), static_cast<ovos::OvoInterface*>(nullptr)}) {
        const Error error = errorOf(
            [&] { graphics::datatype::filter_NumericOrStringToTextPrimitive(target, value); });
        EXPECT_EQ(error.id, "NORVIX:vy:ChildPropNotFound");
        EXPECT_EQ(error.arguments, std::vector<std::string>{"String"});
    }
}

}  // namespace
}  // namespace vytest
