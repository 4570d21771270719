#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(CompositeColorData);

namespace graphics::datatype {

/// Colour-mapped data, a numeric or logical matrix, or true-colour data with three pages.
/// An array with neither rows nor columns, and none at all, are accepted too.
VY_SHAPED_TYPE(CompositeColorData, ArrayBase, isTruecolor, isColormapped);

}  // namespace graphics::datatype
