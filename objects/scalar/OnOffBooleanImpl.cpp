/*
 * Data type for an on/off flag stored in the value itself, with nothing allocated: off is integer
 * 0, which reads as null, and on is 1. Text, host arrays and Java booleans are all reduced to that
 * form through `onOrOff`. Towards the host, the preferred result is a member of its switch-state
 * class, with the plain words "on" and "off" as the fallback. The type object is one per engine,
 * and registration also adds a text conversion for `bool`.
 */
#include "vydatatypes/scalar/OnOffBoolean.h"

#include <string>

#include "vydatatypes/core/EngineSingleton.h"
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/TextArrays.h"
#include "vyhost/array/Protected.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Repository.h"
#include "vyhost/services/Dispatcher.h"
#include "vyhost/services/Features.h"

#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::onoffboolean;
using ovos::OvoValue;
using ovos::internal::makeInterned;

constexpr const char* switchClass = "norvix.lang.OnOffSwitchState";
constexpr JavaClass javaBoolean{"java.lang.Boolean"};

OvoValue onOrOff(bool on) { return OvoValue::fromInteger(on ? 1 : 0); }
// Depends on off being the null value, as `onOrOff` makes it.
const char* keywordOf(OvoValue value) { return value.isNull() ? "off" : "on"; }

// Ignores surrounding blanks and ASCII case, so " ON " is on. Besides "off", the shortened "of" is
// accepted; any other word, and empty text, throws.
OvoValue fromText(const std::string& text) {
    std::string_view word = text;
    while (!word.empty() && isAsciiSpace(word.front())) word.remove_prefix(1);
    while (!word.empty() && isAsciiSpace(word.back())) word.remove_suffix(1);
    const std::string lower = toAsciiLower(word);
    if (lower == "on") return onOrOff(true);
    if (lower == "off" || lower == "of") return onOrOff(false);
    throwError<keys::UnknownOnOffBooleanValue>();
}

/// The member of the host's switch-state class, or null when the host has none.
qaArray_tag* switchStateOf(OvoValue value) {
    // Null is a normal answer here, not a failure: with the feature off, no dispatcher, or the
    // class or member not found, `OnOffBooleanMC::to` falls back to text.
    if (!svIsFeatureEnabled("OnOffSwitchState") || !NvDispatcher::getDispatcher()) return nullptr;
    const ovos::OvoClass* type = ovos::OvoClass::getClass(makeInterned(switchClass));
    const ovos::OvoEnumInfo* member =
        type ? ovos::ovoiToEnum(type->getEnumerationMember(makeInterned(keywordOf(value))))
             : nullptr;
    // Shares the member's array, so the caller gets an array of its own and the class keeps the
    // original.
    return member && member->getValueArray() ? qaCreateSharedDataCopy(member->getValueArray())
                                             : nullptr;
}

Nvprotected_qaArray cachedText(const char* keyword) {
    matrix::ArrayPtr array(qaCreateString(keyword));
    qaSetArrayScope(array.get(), 0);
    return Nvprotected_qaArray(std::move(array));
}

class OnOffBooleanJavaConverter : public AbstractJavaConverter {
public:
    OvoValue to(OvoValue value) const override {
        // Null is a real value, off, so it becomes a Java false and not a null object.
        return JavaOutput(getEnv()).newObject(javaBoolean, "(Z)V", {!value.isNull()}).release();
    }
    OvoValue from(OvoValue object) const override {
        requireJavaObject(javaObjectOf(object), "OnOffBoolean");
        return onOrOff(
            JavaInput(getEnv(), javaObjectOf(object), javaBoolean).callBoolean("booleanValue"));
    }
    const char* getJavaTypeName() const override { return javaBoolean.dotted; }
};

}  // namespace

OnOffBooleanDataType::OnOffBooleanDataType()
    : DataTypeBase(
          {.name = "on_off", .sizeInBits = 8, .valueSizeInBytes = 1, .declarationName = "char"}) {}

ovos::OvoDataType* OnOffBooleanDataType::getType() {
    return &engineSingleton<OnOffBooleanDataType>();
}

ovos::OvoStorageType OnOffBooleanDataType::getStorageType() const {
    return static_cast<ovos::OvoStorageType>(0);
}

ovos::Enumeration<OvoValue> OnOffBooleanDataType::getPossibleValues() const {
    return ovos::Enumeration<OvoValue>(new BoolEnumeration);
}

bool OnOffBooleanDataType::isEqual(OvoValue first, OvoValue second) const {
    // Compares only null against non-null, so any two non-null values count as on and equal.
    return first.isNull() == second.isNull();
}

ovos::OvoOrderRelation OnOffBooleanDataType::compare(OvoValue first, OvoValue second) const {
    using enum ovos::OvoOrderRelation;
    if (isEqual(first, second)) return Equal;
    // Reached only when the values differ, so a null first means off against on; off sorts before
    // on.
    return first.isNull() ? Less : Greater;
}

ovos::OvoNvfFormat OnOffBooleanDataType::getNvfFormat() const { return ovos::OvoNvfFormat::Text; }

OvoValue OnOffBooleanMC::to(OvoValue value) const {
    if (qaArray_tag* member = switchStateOf(value)) return member;
    // Built on the first call that needs text and kept for later ones; callers receive shared
    // copies, so the kept arrays stay in place.
    static const Nvprotected_qaArray on = cachedText("on"), off = cachedText("off");
    return qaCreateSharedDataCopy((value.isNull() ? off : on).get());
}

OvoValue OnOffBooleanMC::from(OvoValue input) const {
    const auto* array = input.as<const qaArray_tag>();
    // Text goes first, since a word of several characters would fail the scalar test below.
    if (const auto text = scalarTextOf(array)) return fromText(*text);
    if (!array || qaIsEmpty(array) || !qaIsScalar(array)) throwError<keys::IncorrectValue>();
    // What is neither numeric nor logical must be a switch-state object. It is replaced by the
    // array beneath it, which has to be a scalar as well before its number is read.
    if (!qaIsNumericArrayType(array) && !qaIsLogical(array)) {
        if (!qaIsA(array, switchClass)) throwError<keys::IncorrectValue>();
        array = omGetUnderlyingArray(array);
        if (!array || !qaIsScalar(array)) throwError<keys::IncorrectValue>();
    }
    // Any non-zero number means on, so 2 and -1 count like 1.
    return onOrOff(qaGetScalar(array) != 0.0);
}

OvoValue OnOffBooleanSC::to(OvoValue value) const { return utStrdup(keywordOf(value)); }

OvoValue OnOffBooleanSC::from(OvoValue text) const {
    return fromText(orEmpty(text.as<const char>()));
}

void registerOnOffBooleanDataType() {
    registerType(OnOffBooleanDataType::getType(), std::make_unique<OnOffBooleanMC>(),
                 std::make_unique<OnOffBooleanSC>(), std::make_unique<OnOffBooleanJavaConverter>());
    // Lets text be converted to `bool` by the same rules as this type, using a separate converter
    // object.
    ovos::OvoTypeRepository::addConversion(makeInterned("asciiString"), makeInterned("bool"),
                                           new OnOffBooleanSC);
}

VY_JAVA_TESTER_FOR(OnOffBoolean, OnOffBooleanDataType::getType(), getName, nullptr,
                   OnOffBooleanJavaConverter);

}  // namespace graphics::datatype
