#pragma once

#include "vydatatypes/core/DataType.h"
#include "vyhost/gui/Point.h"

namespace graphics::datatype {

/// A point in whole numbers, such as pixels.
VY_DATA_TYPE(Point2, ValueDataType<gui_objects::Point2i>);
VY_CONVERSIONS(Point2);

/// A point of two doubles, which must be finite when they come from a host array.
VY_DATA_TYPE(Point2d, ValueDataType<gui_objects::Point2d>);
VY_CONVERSIONS(Point2d);

/// A point of three doubles, which must be finite when they come from a host array.
VY_DATA_TYPE(Point3, ValueDataType<gui_objects::Point3d>);
VY_CONVERSIONS(Point3);

/// The same, with coordinates that must also be above zero when they come from a host array.
VY_DATA_TYPE(PositivePoint3, ValueDataType<gui_objects::Point3d>);
VY_CONVERSIONS(PositivePoint3);

}  // namespace graphics::datatype
