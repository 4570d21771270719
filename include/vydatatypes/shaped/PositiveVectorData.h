#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(PositiveVectorData);
VY_SHAPE_KEY(PositiveVectorDataPredicate);
VY_SHAPE_KEYS(PositiveOrNanVectorData);
VY_SHAPE_KEY(PositiveOrNanVectorDataPredicate);

namespace graphics::datatype {

/// A real vector of numbers above zero, held as a row.
class VYDATATYPES_API PositiveVectorData : public ArrayBase {
    VY_SHAPED_MEMBERS(PositiveVectorData, isPositiveVectorData);
    VY_ELEMENT_RULE(isPositive);
};
VY_SHAPED_DATA_TYPE(PositiveVectorData);

/// The same, with NaN allowed.
class VYDATATYPES_API PositiveOrNanVectorData : public ArrayBase {
    VY_SHAPED_MEMBERS(PositiveOrNanVectorData, isPositiveOrNanVectorData);
    VY_ELEMENT_RULE(isPositiveOrNan);
};
VY_SHAPED_DATA_TYPE(PositiveOrNanVectorData);

}  // namespace graphics::datatype
