#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(AxesView);

namespace graphics::datatype {

/// A view as two finite doubles, a real, full 1-by-2 row or 2-by-1 column kept as given. An array
/// with neither rows nor columns is taken unchecked.
VY_SHAPED_TYPE(AxesView, ArrayBase, isHorizontalView, isVerticalView);

}  // namespace graphics::datatype
