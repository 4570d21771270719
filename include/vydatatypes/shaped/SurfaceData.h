#pragma once

#include "vydatatypes/core/MinMaxArrayBase.h"
#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(SurfaceCData);
VY_SHAPE_KEYS(SurfaceVertexNormals);
VY_SHAPE_KEYS(SurfaceXYData);

namespace graphics::datatype {

/// A real numeric matrix, or M-by-N-by-3 array.
VY_SHAPED_TYPE(SurfaceCData, MinMaxArrayBase, isCData2, isCData3);

/// A real M-by-N-by-3 array, double or single.
VY_SHAPED_TYPE(SurfaceVertexNormals, ArrayBase, isVertexNormals);

/// A real numeric matrix. `isVectorData` means one column, and `isVerticalVectorData` one row.
VY_SHAPED_TYPE(SurfaceXYData, MinMaxArrayBase, isVectorData, isVerticalVectorData, isMatrixData);

}  // namespace graphics::datatype
