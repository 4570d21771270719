#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <jni.h>

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/scalar/RangedScalars.h"
#include "vyhost/array/Array.h"
#include "vyhost/array/ClassDispatch.h"

#include "array/Refusal.h"
#include "frame/TypeDefinition.h"

namespace graphics::datatype {

/// One test of a ranged scalar, and what a number that fails it is told. A number passes when it
/// lies in [least, most], which NaN never does, and, where `whole` is set, has no fraction.
struct ScalarCheck {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    bool whole = false;
    /// The text of the `ErrorMessage`.
    const char* text = nullptr;
    /// In place of the text, for a rule whose failures are message keys.
    Refusal refusal = accepted;

    /// A rule has fewer than the most checks; the rest are unused.
    constexpr bool used() const { return text || refusal; }
    bool passes(double value) const {
        return value >= least && value <= most && (!whole || value == std::floor(value));
    }
};

/// What a failed check says: a text, or a message key.
struct Failure {
    constexpr Failure(const char* sentence) : text(sentence) {}
    constexpr Failure(Refusal key) : refusal(key) {}

    const char* text = nullptr;
    Refusal refusal = accepted;
};

// The checks that the rules are made of.

constexpr ScalarCheck notNaN(Failure failure) {
    return {.text = failure.text, .refusal = failure.refusal};
}
constexpr ScalarCheck finite(Failure failure) {
    constexpr double largest = std::numeric_limits<double>::max();
    return {.least = -largest, .most = largest, .text = failure.text, .refusal = failure.refusal};
}
constexpr ScalarCheck aboveZero(Failure failure) {
    return {.least = std::numeric_limits<double>::denorm_min(),
            .text = failure.text,
            .refusal = failure.refusal};
}
/// −0 too.
constexpr ScalarCheck notBelowZero(Failure failure) {
    return {.least = 0, .text = failure.text, .refusal = failure.refusal};
}
constexpr ScalarCheck zeroToOne(Failure failure) {
    return {.least = 0, .most = 1, .text = failure.text, .refusal = failure.refusal};
}
constexpr ScalarCheck wholeNumber(Failure failure) {
    return {.whole = true, .text = failure.text, .refusal = failure.refusal};
}

/// What sets one ranged scalar apart. Each column is explained once, here.
struct ScalarRule {
    const char* name;
    double defaultValue;
    /// In order: the first that fails decides.
    std::array<ScalarCheck, 3> checks;
    /// Raised by the array conversion for anything but one number.
    Thrower shapeError;
    /// Raised by the array and Java conversions for a number that breaks the rule; without one,
    /// the rule's own error passes on.
    Thrower rangeError = nullptr;
    /// Whether a logical scalar counts as a number.
    bool takesLogical = false;
    /// Whether a complex number is refused, once its real part has passed.
    bool refusesComplex = false;
    /// The `InvalidValueException` of text that is no number; without one, the parser's own
    /// error passes on.
    const char* parseIdentifier = nullptr;
    const char* parseText = nullptr;
    /// What the Java error of a null object calls the expected value.
    const char* javaNullName;
    /// Whether converting to Java raises JNIClassNotFound, rather than giving null, when the Java
    /// class is missing.
    bool javaClassRequired = false;
};

/// What the shared code needs of one ranged scalar class.
struct ScalarKind {
    const ScalarRule& rule;
    /// A new value of a number that has passed the rule.
    ovos::OvoValue (*make)(double);
    /// Nothing for null.
    std::optional<double> (*number)(ovos::OvoValue);
};

template <class Scalar>
ScalarKind kindOf() {
    return {
        Scalar::rule(),
        [](double value) -> ovos::OvoValue { return new Scalar(typename Scalar::Tested{value}); },
        [](ovos::OvoValue value) -> std::optional<double> {
            if (value.isNull()) return std::nullopt;
            return value.as<const Scalar>()->getValue();
        }};
}

// The conversions of every ranged scalar.

qaArray_tag* rangedToArray(const ScalarRule& rule, std::optional<double> value);

// The reading of a number is inline, and that of an array made for each rule, so that the checks of
// a rule known when compiling come down to a comparison or two.

/// Whether the number passes every check of the rule.
inline bool meetsChecks(const ScalarRule& rule, double value) {
    for (const ScalarCheck& check : rule.checks) {
        if (!check.used()) break;
        if (!check.passes(value)) return false;
    }
    return true;
}

/// Raises the rule's error for a number that breaks it, or else the number's own.
[[noreturn]] void refuseOutOfRange(const ScalarRule& rule, double value);

/// The number; one that breaks the rule raises the rule's error, or else the number's own.
inline double inRange(const ScalarRule& rule, double value) {
    if (!meetsChecks(rule, value)) refuseOutOfRange(rule, value);
    return value;
}

/// Gives the number of the array, tested; false for null. (A `std::optional` would cost a good
/// part of the call, in a stall on reading it back.)
template <const ScalarRule& rule>
bool rangedFromArray(const qaArray_tag* array, double& number) {
    if (!array) return false;
    const qaClassID type = qaGetClassID(array);
    if (type == qaDOUBLE_CLASS) [[likely]] {
        // The usual double, on a path of its own, is read directly: each call into the host
        // costs about as much as all the tests, and `qaGetScalar` as much as two.
        if (!qaIsScalar(array)) rule.shapeError();
        if (!qaIsSparse(array)) [[likely]] {
            number = *static_cast<const double*>(qaGetData(array));
        } else {
            number = qaGetScalar(array);
        }
    } else {
        const bool numeric =
            matrix::isNumericClass(type) || (rule.takesLogical && type == qaLOGICAL_CLASS);
        if (!numeric || !qaIsScalar(array)) rule.shapeError();
        number = qaGetScalar(array);
    }
    for (const ScalarCheck& check : rule.checks) {
        if (!check.used()) break;
        if (!check.passes(number)) refuseOutOfRange(rule, number);
    }
    // Only once the number has passed is the complex part looked at.
    if (rule.refusesComplex && qaIsComplex(array)) throwComplex();
    return true;
}
char* rangedToText(std::optional<double> value);
double rangedFromText(const ScalarRule& rule, const char* text);

/// The Java converter of every ranged scalar but `LightingStrength`.
class RangedJavaConverter : public AbstractJavaConverter {
public:
    explicit RangedJavaConverter(const ScalarKind& kind) : kind_(kind) {}

    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;

private:
    ScalarKind kind_;
};

template <class Scalar>
class ScalarJavaConverter : public RangedJavaConverter {
public:
    ScalarJavaConverter() : RangedJavaConverter(kindOf<Scalar>()) {}
};

}  // namespace graphics::datatype

/// Defines all that `VY_RANGED_SCALAR` declares but the Java conversion `<Name>JC`, from the
/// `ScalarRule` that follows.
#define VY_DEFINE_RANGED_SCALAR(Name, ...)                                                       \
    /* Named directly below: a call of the exported `rule` costs as much as a test. */           \
    static constexpr ScalarRule Name##Rule __VA_ARGS__;                                          \
    const ScalarRule& Name::rule() { return Name##Rule; }                                        \
    VY_DEFINE_DATA_TYPE(Name, new Name, .sizeInBits = 64, .valueSizeInBytes = 8);                \
    ovos::OvoValue Name##MC::to(ovos::OvoValue value) const {                                    \
        return rangedToArray(Name##Rule, kindOf<Name>().number(value));                          \
    }                                                                                            \
    ovos::OvoValue Name##MC::from(ovos::OvoValue array) const {                                  \
        double number;                                                                           \
        if (!rangedFromArray<Name##Rule>(array.as<const qaArray_tag>(), number)) return nullptr; \
        return new Name(Name::Tested{number});                                                   \
    }                                                                                            \
    ovos::OvoValue Name##SC::to(ovos::OvoValue value) const {                                    \
        return rangedToText(kindOf<Name>().number(value));                                       \
    }                                                                                            \
    ovos::OvoValue Name##SC::from(ovos::OvoValue text) const {                                   \
        return new Name(Name::Tested{rangedFromText(Name##Rule, text.as<const char>())});        \
    }                                                                                            \
    static_assert(sizeof(Name) == sizeof(double))

/// The Java conversion and the tester of a ranged scalar that travels as a `VYDouble`.
#define VY_DEFINE_RANGED_JAVA(Name)                          \
    VY_DEFINE_REGISTRATION(Name, ScalarJavaConverter<Name>); \
    VY_JAVA_TESTER(Name, new Name, ScalarJavaConverter<Name>)
