#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(TextureColorData);

namespace graphics::datatype {

/// The bytes of a texture: uint8, and 4-by-N, 4-by-M-by-N or M-by-N-by-4.
VY_SHAPED_TYPE(TextureColorData, ArrayBase, isTextureColorData2, isTextureColorData3,
               isTextureColorDataMxNx4);

}  // namespace graphics::datatype
