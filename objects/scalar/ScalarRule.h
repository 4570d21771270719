#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <jni.h>

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/scalar/RangedScalars.h"
#include "vyhost/array/Array.h"

#include "array/Refusal.h"
#include "frame/TypeDefinition.h"

namespace graphics::datatype {

/// One test of a ranged scalar, and what a number that fails it is told.
struct ScalarCheck {
    enum Test : std::uint8_t { None, Finite, NotNaN, AboveZero, NotBelowZero, AtMostOne, Whole };

    Test test = None;
    /// The text of the `ErrorMessage`.
    const char* text = nullptr;
    /// In place of the text, for a rule whose failures are message keys.
    Refusal refusal = accepted;
};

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
    return {Scalar::rule(), [](double value) -> ovos::OvoValue { return new Scalar(value); },
            [](ovos::OvoValue value) -> std::optional<double> {
                if (value.isNull()) return std::nullopt;
                return value.as<const Scalar>()->getValue();
            }};
}

// The conversions of every ranged scalar.

qaArray_tag* rangedToArray(const ScalarRule& rule, std::optional<double> value);
/// The number of the array, tested. Null gives nothing to make.
double rangedFromArray(const ScalarRule& rule, const qaArray_tag* array);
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
#define VY_DEFINE_RANGED_SCALAR(Name, ...)                                             \
    const ScalarRule& Name::rule() {                                                   \
        static constexpr ScalarRule rule __VA_ARGS__;                                  \
        return rule;                                                                   \
    }                                                                                  \
    VY_DEFINE_DATA_TYPE(Name, new Name, .sizeInBits = 64, .valueSizeInBytes = 8);      \
    ovos::OvoValue Name##MC::to(ovos::OvoValue value) const {                          \
        return rangedToArray(Name::rule(), kindOf<Name>().number(value));              \
    }                                                                                  \
    ovos::OvoValue Name##MC::from(ovos::OvoValue array) const {                        \
        if (array.isNull()) return nullptr;                                            \
        return new Name(rangedFromArray(Name::rule(), array.as<const qaArray_tag>())); \
    }                                                                                  \
    ovos::OvoValue Name##SC::to(ovos::OvoValue value) const {                          \
        return rangedToText(kindOf<Name>().number(value));                             \
    }                                                                                  \
    ovos::OvoValue Name##SC::from(ovos::OvoValue text) const {                         \
        return new Name(rangedFromText(Name::rule(), text.as<const char>()));          \
    }                                                                                  \
    static_assert(sizeof(Name) == sizeof(double))

/// The Java conversion and the tester of a ranged scalar that travels as a `VYDouble`.
#define VY_DEFINE_RANGED_JAVA(Name)                          \
    VY_DEFINE_REGISTRATION(Name, ScalarJavaConverter<Name>); \
    VY_JAVA_TESTER(Name, new Name, ScalarJavaConverter<Name>)
