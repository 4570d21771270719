#include "vydatatypes/shaped/VectorData.h"

#include "array/ShapedDefinition.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(VectorData,
    (.defaultText = "[ ]", .objects = Objects::ConvertedToDouble, .asRow = AsRow::Always),
    (isVectorData, .shape = Shape::Vector));

// clang-format on

}  // namespace graphics::datatype
