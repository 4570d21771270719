#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(ImageXYData);

namespace graphics::datatype {

/// The x or y coordinates of an image: a numeric or logical vector whose real parts are finite.
VY_SHAPED_TYPE(ImageXYData, ArrayBase, isRowVector, isColumnVector, isScalarValue);

}  // namespace graphics::datatype
