#include "vydatatypes/colorarray/CompositeColorData.h"

#include "array/ShapedDefinition.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(CompositeColorData,
    (),
    (isTruecolor, .shape = Shape::Volume, .pages = 3, .classes = numericOrLogical,
     .sparse = Sparse::Scanned),
    (isColormapped, .classes = numericOrLogical, .sparse = Sparse::Scanned));

// clang-format on

}  // namespace graphics::datatype
