#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(PatchFaces);
VY_SHAPE_KEY(PatchFacesRange);
VY_SHAPE_KEYS(PatchVertices);
VY_SHAPE_KEYS(PatchFaceVertexAlphaData);
VY_SHAPE_KEYS(PatchFaceVertexCData);
VY_SHAPE_KEYS(PatchNormals);

namespace graphics::datatype {

// All of these are real, full matrices. None is compared with another: a face may name a vertex
// that does not exist.

/// Vertex indices counted from 1, with NaN where a face has no more.
VY_SHAPED_TYPE(PatchFaces, ArrayBase, isPatchFaces);

/// Three or two columns, numeric or logical.
VY_SHAPED_TYPE(PatchVertices, ArrayBase, isVertices3, isVertices2);

/// One numeric column.
VY_SHAPED_TYPE(PatchFaceVertexAlphaData, ArrayBase, isFaceVertexAlphaData);

/// One or three numeric columns.
VY_SHAPED_TYPE(PatchFaceVertexCData, ArrayBase, isFaceVertexCData1Col, isFaceVertexCData3Col);

/// Three numeric columns.
VY_SHAPED_TYPE(PatchNormals, ArrayBase, isNormals);

}  // namespace graphics::datatype
