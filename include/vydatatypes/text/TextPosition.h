#pragma once

#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(TextPosition);
VY_MESSAGE_KEY(NORVIX::vydatatypes, TextPositionConversionError,
               "NORVIX:vydatatypes:TextPositionConversionError", 0);

namespace graphics::datatype {

/// The position of a text: two or three numbers or logicals, as a row or a column, in any numeric
/// class, which it keeps. A value may have no array, and may hold the 0-by-0 array.
class VYDATATYPES_API TextPosition : public ArrayBase {
    VY_SHAPED_MEMBERS(TextPosition, isTextPositionRow2, isTextPositionRow3, isTextPositionColumn2,
                      isTextPositionColumn3);
};
VY_SHAPED_DATA_TYPE(TextPosition);

}  // namespace graphics::datatype
