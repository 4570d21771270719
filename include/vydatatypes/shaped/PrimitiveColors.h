#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(PrimitiveColorData);
VY_SHAPE_KEYS(PrimitiveRGBAData);
VY_SHAPE_KEYS(PrimitiveRGBAScalar);
VY_SHAPE_KEYS(PrimitiveAlignmentData);

namespace graphics::datatype {

/// Four rows of uint8 (red, green, blue, alpha), or one or two rows of finite singles.
VY_SHAPED_TYPE(PrimitiveColorData, ArrayBase, isTruecolor, isColormapped, isTexturemapped2d);

/// Four rows of uint8.
VY_SHAPED_TYPE(PrimitiveRGBAData, ArrayBase, isTruecolor);

/// One column of four uint8.
VY_SHAPED_TYPE(PrimitiveRGBAScalar, ArrayBase, isTruecolor);

/// A vector of finite singles, held as a row.
VY_SHAPED_TYPE(PrimitiveAlignmentData, ArrayBase, isAlignmentData);

}  // namespace graphics::datatype
