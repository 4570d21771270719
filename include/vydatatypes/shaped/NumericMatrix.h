#pragma once

#include "vydatatypes/core/MinMaxArrayBase.h"
#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(NumericMatrix);
VY_SHAPE_KEYS(Numeric2D3DMatrix);
VY_SHAPE_KEYS(NumericOrLogicalMatrix);

namespace graphics::datatype {

/// A real numeric matrix.
VY_SHAPED_TYPE(NumericMatrix, MinMaxArrayBase, isNumeric2DMatrix);

/// A real, full numeric array of two or three dimensions.
VY_SHAPED_TYPE(Numeric2D3DMatrix, ArrayBase, isNumeric2DMatrix, isNumeric3DMatrix);

/// A real numeric or logical matrix.
VY_SHAPED_TYPE(NumericOrLogicalMatrix, ArrayBase, isNumeric2DMatrixOrLogical);

/// Any array at all.
VY_SHAPED_TYPE(AnyData, ArrayBase);

}  // namespace graphics::datatype
