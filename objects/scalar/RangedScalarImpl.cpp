/*
 * Tests numbers against a ScalarRule and converts ranged scalars to arrays, and to and from text
 * and Java. firstFailure finds the check that decides, and its callers turn it into a thrown
 * exception, an ErrorMessage or a stored exception_ptr. Numbers read from text go through checked
 * and report the failed check itself, while those from Java go through inRange, which prefers the
 * rule's rangeError. The functions at the end turn a Positive into a vector of one element.
 */
#include <cmath>
#include <limits>
#include <string>

#include "vydatatypes/core/ModeProperties.h"
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/shaped/PositiveVectorData.h"
#include "vyhost/array/ClassDispatch.h"
#include "vyhost/array/Errors.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/gui/NumericParsers.h"

#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "scalar/ScalarRule.h"
#include "scalar/VYDouble.h"

namespace graphics::datatype {
namespace {

// The search ends at the first unused check, so a rule must fill its checks from the front; one
// placed after a gap would not run. The result points into the rule and is good only as long as
// the rule lives.
const ScalarCheck* firstFailure(const ScalarRule& rule, double value) {
    for (const ScalarCheck& check : rule.checks) {
        if (!check.used()) break;
        if (!check.passes(value)) return &check;
    }
    return nullptr;
}

[[noreturn]] void throwFailure(const ScalarCheck& failure) {
    if (failure.refusal) qaReThrowException(failure.refusal());
    throw InvalidValueException(valueOutsideValidRange, failure.text);
}

}  // namespace

double defaultOf(const ScalarRule& rule) { return rule.defaultValue; }

// For the Positive rule, 0 passes the finite check but lies below the least value of aboveZero, so
// the error carries the text of the second check.
double checked(const ScalarRule& rule, double value) {
    const ScalarCheck* failure = firstFailure(rule, value);
    if (!failure) return value;
    throwFailure(*failure);
}

bool meetsRule(const ScalarRule& rule, double value, ErrorMessage* message) {
    const ScalarCheck* failure = firstFailure(rule, value);
    if (failure && message) *message = ErrorMessage(valueOutsideValidRange, failure->text);
    return !failure;
}

// The error is built but not thrown, and is left untouched when the number passes.
bool meetsRule(const ScalarRule& rule, double value, boost::exception_ptr& error) {
    const ScalarCheck* failure = firstFailure(rule, value);
    if (failure) {
        error = failure->refusal ? failure->refusal()
                                 : boost::copy_exception(InvalidValueException(
                                       valueOutsideValidRange, failure->text));
    }
    return !failure;
}

qaArray_tag* rangedToArray(const ScalarRule& rule, std::optional<double> value) {
    return qaCreateDoubleScalar(value.value_or(rule.defaultValue));
}

// The value must already have failed a check, since the result of firstFailure is dereferenced
// without a test.
void refuseOutOfRange(const ScalarRule& rule, double value) {
    if (rule.rangeError) rule.rangeError();
    throwFailure(*firstFailure(rule, value));
}

char* rangedToText(std::optional<double> value) {
    return utStrdup(value ? ('[' + formatNumber(*value) + ']').c_str() : "");
}

// The rule is applied only after parsing, so text that is no number and a number out of range end
// in different errors.
double rangedFromText(const ScalarRule& rule, const char* text) {
    double value;
    try {
        value = gui_objects::convert_from_string_utils::parse_double_scalar(orEmpty(text));
    } catch (const gui_objects::convert_from_string_utils::ParseException&) {
        if (!rule.parseIdentifier) throw;
        throw InvalidValueException(rule.parseIdentifier, rule.parseText);
    }
    return checked(rule, value);
}

ovos::OvoValue RangedJavaConverter::to(ovos::OvoValue value) const {
    const std::optional<double> number = kind_.number(value);
    if (!number) return nullptr;
    if (kind_.rule.javaClassRequired) requireJavaClass(getEnv(), vyDouble);
    return newVYDouble(getEnv(), *number);
}

ovos::OvoValue RangedJavaConverter::from(ovos::OvoValue object) const {
    // The null test comes first because readVYDouble needs an object.
    if (!javaObjectOf(object)) throwError(java_keys::key_InvalidValueFor(kind_.rule.javaNullName));
    return kind_.make(inRange(kind_.rule, readVYDouble(getEnv(), javaObjectOf(object))));
}

const char* RangedJavaConverter::getJavaTypeName() const { return vyDouble.dotted; }

namespace {

void setOneNumber(const Positive& value, ArrayBase& target) {
    const matrix::ArrayPtr array(qaCreateDoubleScalar(value.getValue()));
    target.setPtr(array.get());
}

}  // namespace

void filter_PositiveToPositiveVector(ovos::OvoInterfacePtr object, const Positive& value) {
    const matrix::ArrayPtr array(qaCreateDoubleScalar(value.getValue()));
    // The vector is a local, so the pointer passed on below is good only during that call.
    const PositiveVectorData vector(array.get());
    vy::setInternalPropertyValue(std::move(object), "Size", &vector);
}

void convertPositiveToPositiveVector(const Positive& value, PositiveVectorData& target) {
    setOneNumber(value, target);
}

void convertPositiveToPositiveOrNanVector(const Positive& value, PositiveOrNanVectorData& target) {
    setOneNumber(value, target);
}

}  // namespace graphics::datatype
