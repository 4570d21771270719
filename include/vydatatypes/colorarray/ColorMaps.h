#pragma once

#include <cstddef>

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(AlphaMap);
VY_SHAPE_KEYS(ColorMap);
VY_SHAPE_KEY(ColorMapRange);
VY_SHAPE_KEYS(NColorPtr);
VY_SHAPE_KEY(NColorPtrPredicate);

namespace graphics::datatype {

/// A numeric or logical row or column of transparencies, whatever their values.
VY_SHAPED_TYPE(AlphaMap, ArrayBase, isRowAlphaMap, isColumnAlphaMap);

/// Three columns of red, green and blue: double or single in [0, 1] or NaN, or uint8 of any value.
/// An array with neither rows nor columns, and none at all, are colour maps too.
VY_SHAPED_TYPE(ColorMap, ArrayBase, isNormalizedColorMap, isUINT8ColorMap);

/// Rows of red, green and blue of double or single: two rows of any values, or any number of rows
/// in [0, 1] or NaN.
class VYDATATYPES_API NColorPtr : public ArrayBase {
    VY_SHAPED_MEMBERS(NColorPtr, isTwoColor, isNColor);

public:
    /// Whether there are whole rows of three, at least one, and none below 0 or above 1.
    static bool isNormalized(const float* elements, std::size_t count);
    static bool isNormalized(const double* elements, std::size_t count);
};
VY_SHAPED_DATA_TYPE(NColorPtr);

}  // namespace graphics::datatype
