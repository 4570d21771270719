#pragma once

#include <cstddef>

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(TiledGridSize);
VY_SHAPE_KEY(TiledGridSizePredicate);

namespace graphics::datatype {

/// The rows and columns of a tiled layout: two positive, whole, finite doubles in a real, full
/// array of two elements, held as a row.
class VYDATATYPES_API TiledGridSize : public ArrayBase {
    VY_SHAPED_MEMBERS(TiledGridSize, isTwoIntValues);
    /// Two numbers above 0 without fraction; infinity passes.
    static bool isValid2DTileVector(const double* values, std::size_t count);
};
VY_SHAPED_DATA_TYPE(TiledGridSize);

}  // namespace graphics::datatype
