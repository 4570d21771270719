#pragma once

#include "vydatatypes/core/MinMaxArrayBase.h"
#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(VectorData);

namespace graphics::datatype {

/// A real, full numeric vector, held as a row.
VY_SHAPED_TYPE(VectorData, MinMaxArrayBase, isVectorData);

}  // namespace graphics::datatype
