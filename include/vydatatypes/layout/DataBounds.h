#pragma once

#include <cstdint>

#include "vydatatypes/core/ShapedArray.h"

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

}  // namespace graphics::datatype
