/*
 * Checks the on/off type: how text, numbers and switch-state members are read, how the value is
 * held, and what it gives back as an array. Reading switch states needs nothing special, but
 * giving them out takes three things at once: the class in the host, the feature switched on and a
 * dispatcher. If one of them is missing, the result is the text "on" or "off". The feature setting
 * outlasts an engine, so the tests that turn it on also turn it off.
 */
#include <type_traits>

#include <gtest/gtest.h>

#include "vydatatypes/core/Registration.h"
#include "vydatatypes/scalar/OnOffBoolean.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/Engine.h"
#include "vyhost/services/Dispatcher.h"
#include "vyhost/services/Features.h"

#include "support/Types.h"

namespace vytest {
namespace {

using ovos::OvoValue;
using ovos::internal::makeInterned;

// Raised for text that is neither word; the other identifier is for arrays of the wrong size or
// kind.
constexpr auto unknown = "NORVIX:datatypes:onoffboolean:UnknownOnOffBooleanValue";
constexpr auto incorrect = "NORVIX:datatypes:onoffboolean:IncorrectValue";

// Off is the null handle itself, so this type cannot tell "off" from "no value".
const OvoValue on = OvoValue::fromInteger(1), off = nullptr;

TEST(OnOffBoolean, ReadsOnAndOffWhateverTheirCaseAndBlanks) {
    // Blanks around the word are dropped. The beginning of a word is enough if it fits only one:
    // "of" can only be "off", but "o" fits both and is refused. "onn" begins neither.
    expectTexts("on_off", {{"ON", "on"},
                           {"Off", "off"},
                           {"of", "off"},
                           {" on\t", "on"},
                           {"o", unknown},
                           {"onn", unknown},
                           {"true", unknown},
                           {"1", unknown},
                           {"", unknown},
                           {nullptr, unknown}});
}

TEST(OnOffBoolean, ReadsTextAndNumbersFromArrays) {
    // A number is on unless it equals 0: NaN and -1 are on, and -0.0 is off. Exactly one element
    // is needed, so an empty array and {1, 2} are incorrect. A null array is incorrect too,
    // whereas null text above is unknown.
    expectArrays("on_off", {{chars("off"), "char 1x3 'off'"},
                            {strings({"ON"}), "char 1x2 'on'"},
                            {chars(" yes"), unknown},
                            {scalar(2), "char 1x2 'on'"},
                            {scalar(-1), "char 1x2 'on'"},
                            {scalar(NaN), "char 1x2 'on'"},
                            {logical({true}), "char 1x2 'on'"},
                            {scalar<std::uint8_t>(0), "char 1x3 'off'"},
                            {scalar(-0.0), "char 1x3 'off'"},
                            {logical({false}), "char 1x3 'off'"},
                            {sparse(scalar(0)), "char 1x3 'off'"},
                            {zeros({0, 0}), incorrect},
                            {row({1, 2}), incorrect},
                            {hugeSparse(), incorrect},
                            {nullptr, incorrect},
                            {structure(), incorrect}});
}

TEST(OnOffBoolean, IsHeldInTheHandle) {
    const Type type("on_off");
    EXPECT_EQ(type->getDefaultValue(), off);
    EXPECT_EQ(type.possibleValues(), (std::vector<std::string>{"on", "off"}));
    static_assert(
        std::is_base_of_v<ovos::EnumerationUtil<OvoValue>, graphics::datatype::BoolEnumeration>);
    EXPECT_EQ(type->compare(on, off), ovos::OvoOrderRelation::Greater);
    EXPECT_EQ(type->compare(off, on), ovos::OvoOrderRelation::Less);
    // Comparison goes by on or off and not by the number, so 5 equals 1.
    EXPECT_EQ(type->compare(OvoValue::fromInteger(5), on), ovos::OvoOrderRelation::Equal);
    // A copy keeps the word as it is; 5 is not turned into 1.
    EXPECT_EQ(type->copy(OvoValue::fromInteger(5)), OvoValue::fromInteger(5));
    EXPECT_STREQ(type->getDeclarationName(), "char");
    EXPECT_STREQ(type->getPossibleValuesDescription(), "on/off");
    EXPECT_EQ(static_cast<int>(type->getStorageType()), 0);
    EXPECT_EQ(type->getNvfFormat(), ovos::OvoNvfFormat::Text);
    EXPECT_EQ(type->getSizeInBits(), 8U);
    EXPECT_EQ(type->getValueSizeInBytes(on), 1U);
    EXPECT_STREQ(type.java().getJavaTypeName(), "java.lang.Boolean");

    // This is the separate conversion between text and "bool". It allocates the text it returns,
    // so UtPtr takes hold of it and frees it.
    const auto& boolean = graphics::datatype::registeredConversion("asciiString", "bool");
    EXPECT_EQ(boolean.from("OFF"), off);
    EXPECT_STREQ(vyhost::UtPtr<char>(boolean.to(OvoValue::fromInteger(5)).as<char>()).get(), "on");
    EXPECT_STREQ(vyhost::UtPtr<char>(boolean.to(off).as<char>()).get(), "off");
}

/// An engine whose host has the switch-state class, with the library initialised in it.
class SwitchStates : public testing::Test {
protected:
    SwitchStates() {
        // The members carry logical true and false, the underlying values by which the type reads
        // them.
        vyhost::defineClass(
            "norvix.lang.OnOffSwitchState", {.initialize = [](ovos::OvoClass& type) {
                type.addEnumerationMember(makeInterned("on"),
                                          matrix::ArrayPtr(qaCreateLogicalScalar(true)));
                type.addEnumerationMember(makeInterned("off"),
                                          matrix::ArrayPtr(qaCreateLogicalScalar(false)));
            }});
    }
    // The setting does not go away with the engine, so it is turned off here even when a test has
    // already done so.
    ~SwitchStates() override { vyhost::setFeature("OnOffSwitchState", false); }

    static Array member(const char* name) {
        const ovos::OvoClass* type =
            ovos::OvoClass::getClass(makeInterned("norvix.lang.OnOffSwitchState"));
        // The Array releases what it holds, so it is given a shared copy, and the member keeps its
        // own value array.
        return Array(qaCreateSharedDataCopy(
            ovos::ovoiToEnum(type->getEnumerationMember(makeInterned(name)))->getValueArray()));
    }

    vyhost::Engine engine;
};

TEST_F(SwitchStates, AreReadByTheirUnderlyingValue) {
    const Type type("on_off");
    // The feature is off and there is no dispatcher here: neither is needed for reading.
    EXPECT_EQ(type.arrayToText(member("on")), "on");
    EXPECT_EQ(type.arrayToText(member("off")), "off");
}

TEST_F(SwitchStates, AreGivenOnlyWithTheSwitchOnAndADispatcher) {
    const Type type("on_off");
    vyhost::setFeature("OnOffSwitchState", true);
    // The feature is on, but without a dispatcher the result is still text.
    EXPECT_EQ(type.toArray(on), "char 1x2 'on'");
    {
        const NvDispatcher dispatcher;
        EXPECT_EQ(type.toArray(on), describe(member("on")));
        EXPECT_EQ(type.toArray(off), describe(member("off")));
        // The feature is looked at on each conversion, so turning it off takes effect at once,
        // even with the dispatcher in place.
        vyhost::setFeature("OnOffSwitchState", false);
        EXPECT_EQ(type.toArray(off), "char 1x3 'off'");
    }
}

// Runs without the fixture, so the class is never defined. The feature and the dispatcher are both
// there, and the conversion must fall back to text instead of failing.
TEST(OnOffBoolean, GivesTextWhenTheHostLacksTheSwitchStates) {
    vyhost::setFeature("OnOffSwitchState", true);
    const NvDispatcher dispatcher;
    EXPECT_EQ(Type("on_off").toArray(on), "char 1x2 'on'");
    // No fixture resets the feature here. The check above is an EXPECT, which lets the test go on
    // after a mismatch, so this line is still reached.
    vyhost::setFeature("OnOffSwitchState", false);
}

}  // namespace
}  // namespace vytest
