/*
 * Defines four array types by the shapes and classes they take; AnyData lists no shape at all.
 */
#include "vydatatypes/shaped/NumericMatrix.h"

#include "array/ShapedDefinition.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(NumericMatrix,
    (.defaultText = "[1]", .objects = Objects::ConvertedToDouble),
    (isNumeric2DMatrix, .sparse = Sparse::Scanned));

// Two alternatives, so a matrix or a volume will do; neither sets classes or sparse, unlike the
// type below.
VY_DEFINE_SHAPED_TYPE(Numeric2D3DMatrix,
    (.defaultText = "[1]"),
    (isNumeric2DMatrix, .shape = Shape::Matrix),
    (isNumeric3DMatrix, .shape = Shape::Volume));

VY_DEFINE_SHAPED_TYPE(NumericOrLogicalMatrix,
    (.defaultText = "[1]"),
    (isNumeric2DMatrixOrLogical, .classes = numericOrLogical, .sparse = Sparse::Scanned));

VY_DEFINE_SHAPED_TYPE(AnyData, (.defaultText = "[ ]"));

// clang-format on

}  // namespace graphics::datatype
