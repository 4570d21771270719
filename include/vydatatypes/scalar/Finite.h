#pragma once

#include <string>

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/SharedErrors.h"

VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InvalidValue,
               "NORVIX:JavaConversion:InvalidValue", 0);

namespace graphics::datatype {

/// The range of "Finite": every double but NaN and the infinities.
struct VYDATATYPES_API FiniteRange {
    static bool isInRange(double value);
    static double defaultValue() { return 0; }
};

/// A number within `Range`. Made from one outside it, it raises the bare message key
/// InvalidFiniteValue: no user error, and no `std::exception`.
template <class T, class Range>
class VYDATATYPES_VISIBLE RangedScalar {
public:
    RangedScalar() = default;
    explicit RangedScalar(T value) : value_(value) {
        if (!Range::isInRange(value_))
            throw component_NORVIX::catalog_datatypes::key_InvalidFiniteValue();
    }

    T getValue() const { return value_; }

private:
    T value_ = Range::defaultValue();
};

using Finite = RangedScalar<double, FiniteRange>;

// The members of these templates are defined, for `Finite` alone, in the library.

/// A data type of ranged scalars, under the short name that it is made with.
template <class Scalar>
class VYDATATYPES_API RangedScalarTDataType : public DataTypeBase {
public:
    explicit RangedScalarTDataType(const char* name);

    const char* getDeclarationName() const override { return name_.c_str(); }
    const char* getName() const override { return name_.c_str(); }

    ovos::OvoValue getDefaultValue() const override;
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;
    /// Ordered; unordered when only one is missing.
    ovos::OvoOrderRelation compare(ovos::OvoValue first, ovos::OvoValue second) const override;
    ovos::OvoValue copy(ovos::OvoValue value) const override;
    void destroy(ovos::OvoValue value) const override;

private:
    std::string name_;
};

template <class Scalar>
class VYDATATYPES_API RangedDoubleMC : public ovos::OvoTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue array) const override;
};

template <class Scalar>
class VYDATATYPES_API RangedDoubleSC : public ovos::OvoTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue text) const override;
};

template <class Scalar>
class VYDATATYPES_API RangedDoubleJC : public ovos::JavaTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;
};

/// Registers a new data type of that short name, with its conversions, in the current engine.
template <class Scalar>
VYDATATYPES_API void registerRangedScalarType(const char* name);

/// "norvix.graphics.datatype.Finite".
VYDATATYPES_API void registerFiniteDataType();

extern template class RangedScalarTDataType<Finite>;
extern template class RangedDoubleMC<Finite>;
extern template class RangedDoubleSC<Finite>;
extern template class RangedDoubleJC<Finite>;

}  // namespace graphics::datatype
