#pragma once

#include <vector>

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(Tick);
VY_SHAPE_KEY(TickPredicate);
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_MonotonicallyIncrease,
               "NORVIX:JavaConversion:MonotonicallyIncrease", 0);

namespace graphics::datatype {

/// The tick values of an axis: a real, full numeric vector whose elements strictly increase, held
/// as a row in its own class. An array with neither rows nor columns is taken unchecked.
class VYDATATYPES_API Tick : public ArrayBase {
    VY_SHAPED_MEMBERS(Tick, isVector);
    /// Each element above the one before it. Neighbouring infinities and NaN fail, except in a
    /// vector of fewer than two elements.
    VY_ELEMENT_RULE(isIncreasing);
};
VY_SHAPED_DATA_TYPE(Tick);

/// The Java form of `Tick`, the registered one: a `double[]`. Null and the empty array from Java
/// give a value without array; numbers that do not increase raise MonotonicallyIncrease.
class VYDATATYPES_API TickJavaConverter final : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;
};

/// Tick values of any form: every array, unchecked and unchanged.
VY_SHAPED_TYPE(TickAny, ArrayBase);

/// The elements in storage order; none for a value without a numeric array.
VYDATATYPES_API std::vector<double> convertTickDataToVector(const Tick& ticks);
/// A double row, checked as any other; no array for no numbers.
VYDATATYPES_API Tick convertVectorToTickData(const std::vector<double>& values);
/// The finite values, or NaN, in their order, as a double row.
VYDATATYPES_API Tick removeInfsFromTickData(const Tick& ticks);

[[noreturn]] VYDATATYPES_API void throwMonotonicallyIncrease(
    const component_NORVIX::catalog_JavaConversion::key_MonotonicallyIncrease& key =
        component_NORVIX::catalog_JavaConversion::key_MonotonicallyIncrease());

}  // namespace graphics::datatype
