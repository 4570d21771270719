/*
 * Checks a data type that holds one finite double: what it accepts from arrays and text, how its
 * values are ordered, and that each engine has its own. The same identifier reports every refusal
 * here, but an error from an array is marked as hooked while one from text is not.
 */
#include <limits>

#include <gtest/gtest.h>

#include "vydatatypes/scalar/Finite.h"
#include "vyhost/objects/Engine.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::Finite;

constexpr auto invalid = "NORVIX:datatypes:InvalidFiniteValue";

TEST(Finite, TakesOneRealFiniteNumber) {
    const double largest = std::numeric_limits<double>::max();
    // Other numeric classes become double, as int16 7 does. A complex number is refused even with
    // an imaginary part of 0. The text for the largest double is computed rather than spelled out.
    expectArrays("Finite", {{scalar(0), "double 1x1 [0]"},
                            {scalar(-2.5), "double 1x1 [-2.5]"},
                            {scalar(largest), describe(scalar(largest))},
                            {scalar<std::int16_t>(7), "double 1x1 [7]"},
                            {nullptr, invalid},
                            {scalar(NaN), invalid},
                            {scalar(Inf), invalid},
                            {scalar(-Inf), invalid},
                            {row({1, 2}), invalid},
                            {complex({{1, 0}}), invalid}});
    EXPECT_TRUE(errorOf([] { Type("Finite").fromArray(scalar(NaN)); }).hooked);
}

TEST(Finite, RefusesTextWithTheBareKey) {
    // Six significant digits are shown, so 1234567 reads 1.23457e+06. The sign of -0 is kept.
    expectTexts("Finite", {{"3.5", "[3.5]"},
                           {"-0", "[-0]"},
                           {"0.25", "[0.25]"},
                           {"1234567", "[1.23457e+06]"},
                           {"abc", invalid},
                           {"inf", invalid}});
    const Error error = errorOf([] { Type("Finite").fromText("abc"); });
    EXPECT_FALSE(error.hooked);
    EXPECT_EQ(error.key, invalid);
    EXPECT_EQ(errorOf([] { Finite{NaN}; }).id, invalid);
    EXPECT_EQ(Type("Finite").toText(nullptr), "");
}

TEST(Finite, IsOrdered) {
    const Type type("Finite");
    const auto value = [&](const char* text) { return type.fromText(text); };
    using enum ovos::OvoOrderRelation;
    EXPECT_EQ(type->compare(value("1").get(), value("2").get()), Less);
    EXPECT_EQ(type->compare(value("2").get(), value("1").get()), Greater);
    EXPECT_EQ(type->compare(value("2").get(), value("2").get()), Equal);
    // A number and null have no order, while null and null are equal.
    EXPECT_EQ(type->compare(value("2").get(), nullptr), Unordered);
    EXPECT_EQ(type->compare(nullptr, nullptr), Equal);
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
    EXPECT_EQ(type.toText(type->getDefaultValue()), "[0]");
    EXPECT_STREQ(type.java().getJavaTypeName(), "com.quorvane.vy.types.VYDouble");
}

TEST(Finite, HasADataTypeInEachEngine) {
    const ovos::OvoDataType* first = Type("Finite").get();
    // Becomes the current engine, so the same lookup by name now finds another data type.
    const vyhost::Engine engine;
    const ovos::OvoDataType* second = Type("Finite").get();
    EXPECT_NE(first, second);
    EXPECT_STREQ(second->getName(), "Finite");
}

}  // namespace
}  // namespace vytest
