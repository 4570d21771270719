#pragma once

#include "vydatatypes/core/DataType.h"
#include "vyhost/gui/Rectangle.h"

namespace graphics::datatype {

/// Whether the four margins each differ by less than 1e-12, relative to the larger magnitude above
/// 1. NaN differs from everything.
VYDATATYPES_API bool equalWithinRoundoffError(const gui_objects::Inset2d& first,
                                              const gui_objects::Inset2d& second);

/// Margins [left bottom right top], which the host may refuse.
VY_DATA_TYPE(Inset, ValueDataType<gui_objects::Inset2d>);
VY_CONVERSIONS(Inset);

}  // namespace graphics::datatype
