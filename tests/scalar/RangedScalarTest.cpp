/*
 * Tests scalar types that limit which doubles they hold, feeding them plain doubles, host arrays
 * and text and comparing each outcome with an expected one. Some tests call constructors and
 * isValid directly; others look a type up by name through Type and use expectArrays or
 * expectTexts, whose tables pair an input with a printed result or an error identifier. In those
 * tables an entry that starts with a colon gives only the end of the identifier. Input that is not
 * one readable number and input that is out of range usually get different identifiers.
 */
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vydatatypes/scalar/RangedScalars.h"
#include "vydatatypes/shaped/PositiveVectorData.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/Repository.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

// Several types share one identifier for a refused value, so these texts are what tells which
// check failed.
constexpr auto finiteAboveZero = "Value should be a finite number greater than 0";
constexpr auto aboveZero = "Value should be greater than 0";
constexpr auto betweenZeroAndOne = "Value should be between 0 and 1";
constexpr auto validNumber = "Value should be a valid number";
constexpr auto whole = "Value should be an integer";
constexpr auto nanOrOutside = "Value is NaN, or out of range 0.0 <= value <= 1.0";

/// "ok", the text of a refusal with the usual identifier, or the identifier of any other error.
template <class Scalar>
std::string verdict(double value) {
    // The comparison sits inside the lambda, so it runs only if the constructor accepts the value.
    // An accepted NaN would fail here, because NaN does not equal itself, while 0.0 and -0.0 count
    // as equal.
    const Error error = errorOf([&] { EXPECT_EQ(Scalar(value).getValue(), value); });
    if (error.id.empty()) return "ok";
    return error.id == valueOutsideValidRange ? error.text : error.id;
}

// Values that break two rules show which check comes first. Positive(-Inf) is neither finite nor
// above 0 and gets the finite text, whereas Positive(-0.0) passes that check and gets the other.
// PositiveInteger(-2.5) is refused for its sign before its fraction counts, and
// PositiveWithZero(-Inf) for being infinite before its sign.
TEST(RangedScalar, RunsItsChecksInOrder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {verdict<LightingStrength>(1), "ok"},
        {verdict<LightingStrength>(0), "ok"},
        {verdict<LightingStrength>(1.0000001), betweenZeroAndOne},
        {verdict<LightingStrength>(-0.5), betweenZeroAndOne},
        {verdict<LightingStrength>(NaN), betweenZeroAndOne},
        {verdict<ZeroToOne>(-0.0), "ok"},
        {verdict<ZeroToOne>(Inf), nanOrOutside},
        {verdict<ZeroToOne>(2), nanOrOutside},
        {verdict<NoNaN>(-Inf), "ok"},
        {verdict<NoNaN>(NaN), validNumber},
        {verdict<Positive>(1e-300), "ok"},
        {verdict<Positive>(-0.0), aboveZero},
        {verdict<Positive>(-Inf), finiteAboveZero},
        {verdict<PositiveInteger>(1e300), "ok"},
        {verdict<PositiveInteger>(2.5), whole},
        {verdict<PositiveInteger>(-2.5), aboveZero},
        {verdict<PositiveIntegerWithZero>(0), "ok"},
        {verdict<PositiveIntegerWithZero>(-1), aboveZero},
        {verdict<PositiveIntegerWithZero>(0.5), whole},
        {verdict<RealWithNoInfs>(-1e308), "ok"},
        {verdict<RealWithNoInfs>(Inf), validNumber},
        {verdict<PositiveWithZero>(-0.0), "ok"},
        {verdict<PositiveWithZero>(NaN), "NORVIX:datatypes:PositiveWithZeroDataType:MustBeNotNaN"},
        {verdict<PositiveWithZero>(-Inf), "NORVIX:datatypes:PositiveWithZeroDataType:MustBeFinite"},
        {verdict<PositiveWithZero>(-1),
         "NORVIX:datatypes:PositiveWithZeroDataType:MustBeNotNegative"},
    };
    // Cases are counted from 0, so case 4 is LightingStrength with NaN, and inserting an entry
    // shifts the numbers after it.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST(RangedScalar, IsValidFillsTheMessageOnlyOnFailure) {
    // Starts with known contents, so that a successful check that clears or overwrites the message
    // is noticed.
    ErrorMessage message("kept", "kept");
    EXPECT_TRUE(Positive::isValid(2, &message));
    EXPECT_EQ(message.text, "kept");
    EXPECT_FALSE(PositiveInteger::isValid(2.5, &message));
    EXPECT_EQ(message.identifier, valueOutsideValidRange);
    EXPECT_EQ(message.text, whole);
    EXPECT_EQ(message.state, 1);
    // A caller that wants only the answer may pass null, whether the value is refused or accepted.
    EXPECT_FALSE(ZeroToOne::isValid(NaN, nullptr));
    EXPECT_TRUE(ZeroToOne::isValid(0.5, nullptr));

    // PositiveWithZero reports through an exception pointer instead of a message. It must stay
    // empty on success, and on failure it holds an exception that can be rethrown later.
    boost::exception_ptr error;
    EXPECT_TRUE(PositiveWithZero::isValid(0, error));
    EXPECT_FALSE(error);
    EXPECT_FALSE(PositiveWithZero::isValid(-1, error));
    EXPECT_EQ(errorOf([&] { boost::rethrow_exception(error); }).id,
              "NORVIX:datatypes:PositiveWithZeroDataType:MustBeNotNegative");
    EXPECT_EQ(asDouble(ZeroToOne()), 1);
    EXPECT_EQ(asDouble(PositiveIntegerWithZero()), 0);
}

// Holds when isValid can be called from outside the class with a double and a null message. An
// inaccessible or absent function makes the concept false instead of stopping the build, which
// lets the assertion below test for it.
template <class Scalar>
concept checkable = requires(double value) {
    Scalar::isValid(value, nullptr);
};
static_assert(checkable<ZeroToOne> && !checkable<LightingStrength>,
              "only LightingStrength keeps its check to itself");

TEST(RangedScalar, LivesInZeroFilledMemoryOrWhereItIsPlaced) {
    alignas(Positive) std::byte storage[sizeof(Positive)];
    const Positive* placed = new (storage) Positive(2.5);
    EXPECT_EQ(static_cast<const void*>(placed), storage);
    EXPECT_EQ(placed->getValue(), 2.5);
    // Array new runs the default constructor for every element, so the last of the three must read
    // 1 and not the 0 that zero-filled memory alone would give.
    const std::unique_ptr<ZeroToOne[]> values(new ZeroToOne[3]);
    EXPECT_EQ(values[2].getValue(), 1);
}

// The types differ in what counts as one number: logical true is refused by Positive but read as 1
// by NoNaN. A null array gives the default, 1 for Positive and 0 for NoNaN. Shape is judged before
// range, so two elements of 0.5 are an invalid ZeroToOne although each is in range.
TEST(RangedScalar, ReadsOneNumberFromAnArray) {
    expectArrays("Positive", {{scalar<std::int32_t>(3), "double 1x1 [3]"},
                              {sparse(scalar(0.5)), "double 1x1 [0.5]"},
                              {nullptr, "double 1x1 [1]"},
                              {logical({true}), ":invalidPositive"},
                              {zeros({0, 0}), ":invalidPositive"},
                              {hugeSparse(), ":invalidPositive"},
                              {scalar(0), ":OutsideRangeFiniteGreater0"}});
    expectArrays("NoNaN", {{logical({true}), "double 1x1 [1]"},
                           {nullptr, "double 1x1 [0]"},
                           {scalar(-Inf), "double 1x1 [-Inf]"},
                           {scalar(NaN), ":OutsideRangeValidNumber"},
                           {chars("1"), ":invalidNoNaN"}});
    expectArrays("ZeroToOne", {{logical({false}), "double 1x1 [0]"},
                               {scalar(2), ":OutsideRangeNaN0to1"},
                               {row({0.5, 0.5}), ":invalidZeroToOne"}});
    // Only the real part of a complex number is used here: 0.5+1i is stored as 0.5.
    expectArrays("LightingStrength", {{complex({{0.5, 1}}), "double 1x1 [0.5]"},
                                      {scalar(2), ":OutsideRange0to1"},
                                      {logical({true}), ":invalidLightingStrength"}});
    // Finiteness is looked at before complexity, so 0.5+1i gives the Complex error but Inf+1i the
    // one for a value that is not finite. Two elements get that same error.
    expectArrays("RealWithNoInfs", {{scalar<float>(-2.5F), "double 1x1 [-2.5]"},
                                    {complex({{0.5, 1}}), "NORVIX:vy:shaped_arrays:Complex"},
                                    {complex({{Inf, 1}}), "NORVIX:datatypes:InvalidFiniteValue"},
                                    {row({1, 2}), "NORVIX:datatypes:InvalidFiniteValue"}});
    expectArrays("PositiveInteger", {{scalar(2.5), ":OutsideRangeIntegerGreater0"},
                                     {row({1, 2}), ":invalidPositiveInteger"}});
    expectArrays("PositiveIntegerWithZero", {{scalar(0), "double 1x1 [0]"},
                                             {scalar(-1), ":OutsideRangeIntegerGreater0"},
                                             {row({1, 2}), ":invalidPositiveInteger"}});
    expectArrays("PositiveWithZero",
                 {{chars("a"), ":MustBeANumericScalar"}, {scalar(-1), ":MustBeNotNegative"}});

    // An array refused for its range must have gone through the hook, unlike the unreadable texts
    // tested further down.
    const Error error = errorOf([] { Type("ZeroToOne").fromArray(scalar(2)); });
    EXPECT_TRUE(error.hooked);
}

TEST(RangedScalar, ThrowersRaiseTheirKeysThroughTheHook) {
    namespace java = component_NORVIX::catalog_JavaConversion;
    // The lambdas capture nothing and so convert to plain function pointers, which lets throwers
    // with and without arguments share one table.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { throwComplex(); }, "NORVIX:vy:shaped_arrays:Complex"},
        {[] { throwMustBeANumericScalar(); },
         "NORVIX:datatypes:PositiveWithZeroDataType:MustBeANumericScalar"},
        {[] { throwInvalidValueFor(java::key_InvalidValueFor("Double data")); },
         "NORVIX:JavaConversion:InvalidValueFor"},
        {[] { throwOutsideRange0to1(); }, "NORVIX:datatypes:OutsideRange0to1"},
        {[] { throwOutsideRangeFiniteGreater0(); }, "NORVIX:datatypes:OutsideRangeFiniteGreater0"},
        {[] { throwOutsideRangeIntegerGreater0(); },
         "NORVIX:datatypes:OutsideRangeIntegerGreater0"},
        {[] { throwOutsideRangeValidNumber(); }, "NORVIX:datatypes:OutsideRangeValidNumber"},
        {[] { throwInvalidLightingStrength(); }, "NORVIX:datatypes:invalidLightingStrength"},
        {[] { throwInvalidNoNaN(); }, "NORVIX:datatypes:invalidNoNaN"},
        {[] { throwInvalidPositive(); }, "NORVIX:datatypes:invalidPositive"},
        {[] { throwInvalidPositiveInteger(); }, "NORVIX:datatypes:invalidPositiveInteger"},
        {[] { throwInvalidZeroToOne(); }, "NORVIX:datatypes:invalidZeroToOne"},
    };
    for (const auto& [thrower, identifier] : cases) {
        const Error error = errorOf(thrower);
        EXPECT_EQ(error.id, identifier);
        EXPECT_TRUE(error.hooked) << identifier;
    }
    // The table compares only identifiers and the hook flag, so the argument put into the key
    // needs a check of its own.
    EXPECT_EQ(errorOf([] {
                  throwInvalidValueFor(
                      component_NORVIX::catalog_JavaConversion::key_InvalidValueFor("Positive"));
              }).arguments,
              std::vector<std::string>{"Positive"});
}

TEST(RangedScalar, ReadsTextAndRefusesItWithFixedTexts) {
    // Text can fail at two points: 2 is a number and fails the range check, while abc and a null
    // text give no number and get the identifier for unreadable input.
    expectTexts("ZeroToOne", {{"0.25", "[0.25]"},
                              {"2", "NORVIX:datatypes:valueOutsideValidRange"},
                              {"abc", "NORVIX:datatypes:invalidValueZeroToOne"},
                              {nullptr, "NORVIX:datatypes:invalidValueZeroToOne"}});
    // Numbers are written with six significant digits, so large ones lose precision: 1234567 comes
    // out as 1.23457e+06, which is 1234570.
    expectTexts("Positive", {{"1e-07", "[1e-07]"}, {"1234567", "[1.23457e+06]"}, {"1", "[1]"}});
    expectTexts("NoNaN", {{"inf", "[inf]"}, {"-inf", "[-inf]"}});
    expectTexts("PositiveWithZero",
                {{"abc", "(The text cannot be read as a value of this type.)"},
                 {"-1", "NORVIX:datatypes:PositiveWithZeroDataType:MustBeNotNegative"}});

    const std::vector<std::pair<const char*, std::string>> parseFailures = {
        {"LightingStrength", "NORVIX:datatypes:invalidValue_0_1 Value should be between 0 and 1"},
        {"NoNaN", "NORVIX:datatypes:invalidValueNoNaN Value should be a valid number"},
        {"PositiveIntegerWithZero",
         "NORVIX:datatypes:invalidValuePositiveIntegerWithZero Value should be greater than 0"},
        {"RealWithNoInfs",
         "NORVIX:datatypes:invalidValueRealWithNoInfs Value should be a real number"},
    };
    for (const auto& [name, expected] : parseFailures) {
        const Type type(name);
        // The text begins with a valid number, so it is refused only if the parser insists on
        // using up the whole text.
        const Error error = errorOf([&] { type.fromText("1 2"); });
        EXPECT_EQ(error.id + ' ' + error.text, expected);
        EXPECT_FALSE(error.hooked);
    }
    const Error range = errorOf([] { Type("ZeroToOne").fromText("2"); });
    EXPECT_EQ(range.text, nanOrOutside);
    EXPECT_EQ(Type("Positive").toText(nullptr), "");
}

TEST(RangedScalar, DataTypesShareTheirAnswers) {
    for (const char* name :
         {"LightingStrength", "NoNaN", "Positive", "PositiveInteger", "PositiveIntegerWithZero",
          "PositiveWithZero", "RealWithNoInfs", "ZeroToOne"}) {
        SCOPED_TRACE(name);
        const Type type(name);
        EXPECT_STREQ(type->getName(), name);
        EXPECT_STREQ(type->getDeclarationName(), name);
        EXPECT_EQ(type->getStorageType(), ovos::OvoStorageType::Pointer);
        EXPECT_STREQ(type->getCategoryName(), "Fundamental");
        EXPECT_EQ(type->getSizeInBits(), 64U);
        EXPECT_EQ(type->getValueSizeInBytes(nullptr), 8U);
        EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
        EXPECT_TRUE(type->copy(nullptr).isNull());
        EXPECT_TRUE(type->isEqual(nullptr, nullptr));
        EXPECT_FALSE(type->isEqual(nullptr, type->getDefaultValue()));
        // The loop variable is a plain character pointer, so one side must be a std::string for ==
        // to compare letters and not addresses.
        EXPECT_STREQ(type.java().getJavaTypeName(), name == std::string("LightingStrength")
                                                        ? "com.quorvane.kwb.types.NVArrayRef"
                                                        : "com.quorvane.vy.types.VYDouble");
    }
    // Equality compares numbers, not bits or text, so 0 and -0 are equal. No order is offered:
    // even 1 and 2 compare as unordered.
    const Type zero("PositiveIntegerWithZero");
    EXPECT_TRUE(zero->isEqual(zero.fromText("0").get(), zero.fromText("-0").get()));
    EXPECT_EQ(zero->compare(zero.fromText("1").get(), zero.fromText("2").get()),
              ovos::OvoOrderRelation::Unordered);
    EXPECT_EQ(PositiveIntegerDataType::getDataTypeName(),
              std::string("norvix.graphics.datatype.PositiveInteger"));
    EXPECT_EQ(PositiveIntegerDataType::getClassName(), "PositiveIntegerDataType");
    EXPECT_EQ(PositiveDataType::getType(), Type("Positive").get());
}

TEST(RangedScalar, BecomesAPositiveVector) {
    PositiveVectorData vector;
    convertPositiveToPositiveVector(Positive(2.5), vector);
    EXPECT_EQ(describe(vector.getPtr()), "double 1x1 [2.5]");
    PositiveOrNanVectorData orNan;
    convertPositiveToPositiveOrNanVector(Positive(4), orNan);
    EXPECT_EQ(describe(orNan.getPtr()), "double 1x1 [4]");

    // The class declares both Size and Size_I, while the filter is given only the object. Reading
    // Size_I back shows that the filter stores its vector in that property.
    const ovos::OvoDataType* vectorType = Type("PositiveVectorData").get();
    auto marker =
        vyhost::defineClass("test.scalar.Marker",
                            {.properties = {{"Size", vectorType}, {"Size_I", vectorType}}})
            .createObject();
    filter_PositiveToPositiveVector(marker, Positive(6));
    const ovos::OwnedValue size = ovos::OvoPropInfoPtrHelper::getObject(
                                      marker->findPropInfo(ovos::internal::makeInterned("Size_I")))
                                      ->getValue(marker);
    EXPECT_EQ(describe(size.as<const PositiveVectorData>()->getPtr()), "double 1x1 [6]");
}

}  // namespace
}  // namespace vytest
