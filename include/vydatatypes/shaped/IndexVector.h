#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(IndexVector);
VY_SHAPE_KEY(IndexVectorPredicate);

namespace graphics::datatype {

/// A vector of positive whole numbers, held as a row. A value without array stands for every
/// index, and its host array is the text "all".
class VYDATATYPES_API IndexVector : public ArrayBase {
    VY_SHAPED_MEMBERS(IndexVector, isIndexVector);
    /// A floating-point number may miss a whole one by the spacing of its neighbours.
    VY_ELEMENT_RULE(isPositiveIntegral);
};
VY_SHAPED_DATA_TYPE(IndexVector);

}  // namespace graphics::datatype
