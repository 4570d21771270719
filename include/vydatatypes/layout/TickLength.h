#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(TickLength);

namespace graphics::datatype {

/// Two tick lengths: a real, full numeric array of two elements in a row or a column, held as a
/// row in its own class. Double and single ones must be finite; there is no range.
VY_SHAPED_TYPE(TickLength, ArrayBase, isTwoValues);

}  // namespace graphics::datatype
