#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(Curvature);
VY_SHAPE_KEY(CurvatureRange);

namespace graphics::datatype {

/// One or two curvatures from 0 to 1: a real, full 1-by-1 or 1-by-2 double array, kept as given.
/// An array with neither rows nor columns is taken unchecked.
VY_SHAPED_TYPE(Curvature, ArrayBase, isOneValue, isTwoValues);

}  // namespace graphics::datatype
