/*
 * Describes surface colours, normals and coordinates by dimensions and page count. Colours may be
 * a matrix or a volume of three pages, normals are such a volume only.
 */
#include "vydatatypes/shaped/SurfaceData.h"

#include "array/ShapedDefinition.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(SurfaceCData,
    (.objects = Objects::ConvertedToDouble),
    (isCData2, .sparse = Sparse::Scanned),
    (isCData3, .shape = Shape::Volume, .pages = 3, .sparse = Sparse::Scanned));

VY_DEFINE_SHAPED_TYPE(SurfaceVertexNormals,
    (.emptyShape = {0, 0, 3}),
    (isVertexNormals, .shape = Shape::Volume, .pages = 3, .classes = floating));

// A single column or row also meets the last form, which sets no size; the narrower forms stand
// before it.
VY_DEFINE_SHAPED_TYPE(SurfaceXYData,
    (.objects = Objects::ConvertedToDouble),
    (isVectorData, .columns = 1, .sparse = Sparse::Scanned),
    (isVerticalVectorData, .rows = 1, .sparse = Sparse::Scanned),
    (isMatrixData, .sparse = Sparse::Scanned));

// clang-format on

}  // namespace graphics::datatype
