#pragma once

#include <array>

#include "vyhost/Export.h"
#include "vyhost/gui/AutoPtr.h"
#include "vyhost/gui/Exceptions.h"

namespace gui_objects {

class Matrix4x4d {
public:
    /// The identity.
    constexpr Matrix4x4d() = default;
    constexpr explicit Matrix4x4d(const std::array<double, 16>& rowByRow) : elements_(rowByRow) {}

    /// Both count from 1 to 4; throws `std::out_of_range` otherwise.
    VYHOST_API double get(int row, int column) const;

private:
    std::array<double, 16> elements_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

/// Whether the elements differ by no more than 1e-12, relative above magnitude 1.
VYHOST_API bool nearlyEqual(const Matrix4x4d& a, const Matrix4x4d& b);

}  // namespace gui_objects

namespace vy::objConvert {

/// The real parts of a numeric 4-by-4 array. Throws, in this order, `NullArrayException`,
/// `InvalidArrayClassException` and `InvalidArrayShapeException`.
VYHOST_API gui_objects::Matrix4x4d toMatrix4x4d(const qaArray_tag* array);
/// A double 4-by-4 array.
VYHOST_API gui_objects::AutoPtr<qaArray_tag, gui_objects::QaArrayDtor> toQaArray(
    const gui_objects::Matrix4x4d& value);

}  // namespace vy::objConvert
