#include "vydatatypes/shaped/TextureColorData.h"

#include "array/ShapedDefinition.h"

namespace graphics::datatype {

// clang-format off

VY_DEFINE_SHAPED_TYPE(TextureColorData,
    (.ownClass = qaUINT8_CLASS, .emptyShape = {4, 0}),
    (isTextureColorData2, .rows = 4, .classes = qaUINT8_CLASS),
    (isTextureColorData3, .shape = Shape::Volume, .rows = 4, .classes = qaUINT8_CLASS),
    (isTextureColorDataMxNx4, .shape = Shape::Volume, .pages = 4, .classes = qaUINT8_CLASS));

// clang-format on

}  // namespace graphics::datatype
