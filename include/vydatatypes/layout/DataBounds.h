#pragma once

#include <cstdint>

#include "vydatatypes/core/ShapedArray.h"
#include "vydatatypes/layout/PointPairJavaConverter.h"

VY_SHAPE_KEYS(DataBounds);
VY_SHAPE_KEY(DataBoundsPredicate);

namespace graphics::datatype {

/// A lower and an upper bound: a real, full 1-by-2 double or single row, kept as given, whose
/// second number is not below its first. Neither may be NaN, and one of them may be infinite. An
/// array with neither rows nor columns is taken unchecked.
class VYDATATYPES_API DataBounds : public ArrayBase {
    VY_SHAPED_MEMBERS(DataBounds, isTwoValuesIncreasing);
    static bool isEqualOrIncreasing(const float* elements, std::uint64_t count);
    static bool isEqualOrIncreasing(const double* elements, std::uint64_t count);
};
VY_SHAPED_DATA_TYPE(DataBounds);

/// The Java form of `DataBounds`, the registered one: the point that the point type reads from the
/// value's host array, so that the point type's errors describe an empty value or an infinite
/// bound. Null gives null both ways.
class VYDATATYPES_API DataBoundsJavaConverter final : public PointPairJavaConverter {
public:
    DataBoundsJavaConverter();
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
};

}  // namespace graphics::datatype
