#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(PrimitiveVertexData);
VY_SHAPE_KEYS(PrimitiveNormalsData);
VY_SHAPE_KEY(PrimitiveNormalsDataRange);
VY_SHAPE_KEYS(PrimitiveVertexIndices);
VY_SHAPE_KEY(PrimitiveVertexIndicesRange);
VY_SHAPE_KEYS(PrimitiveStripData);
VY_SHAPE_KEY(PrimitiveStripDataRange);

namespace graphics::datatype {

/// Three rows of finite singles.
VY_SHAPED_TYPE(PrimitiveVertexData, ArrayBase, isVertexData);

/// Three rows of singles from -1 to 1.
VY_SHAPED_TYPE(PrimitiveNormalsData, ArrayBase, isNormalsData);

/// One row of uint32, none of them 0.
VY_SHAPED_TYPE(PrimitiveVertexIndices, ArrayBase, isPrimitiveIndices);
VY_SHAPED_TYPE(PrimitiveStripData, ArrayBase, isStripData);

}  // namespace graphics::datatype
