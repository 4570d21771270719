#pragma once

#include "vydatatypes/core/DataType.h"
#include "vyhost/gui/BoundingVolume.h"
#include "vyhost/gui/Matrix4x4.h"
#include "vyhost/gui/Rectangle.h"

namespace graphics::datatype {

/// A rectangle of whole numbers by its corners, [xmin ymin xmax ymax].
VY_DATA_TYPE(Rectangle2, ValueDataType<gui_objects::Rectangle2i>);
VY_CONVERSIONS(Rectangle2);

/// A box along the axes, [xmin ymin zmin; xmax ymax zmax].
VY_DATA_TYPE(BoundingVolume, ValueDataType<gui_objects::BoundingVolume>);
VY_CONVERSIONS(BoundingVolume);

using Matrix4x4ValueType = ValueDataType<gui_objects::Matrix4x4d, gui_objects::nearlyEqual>;

/// A 4-by-4 matrix, compared within the host's tolerance. Null stands for the identity.
VY_DATA_TYPE(Matrix4x4, Matrix4x4ValueType);
VY_CONVERSIONS(Matrix4x4);

}  // namespace graphics::datatype
