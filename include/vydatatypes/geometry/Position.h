#pragma once

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/DataType.h"
#include "vyhost/gui/Rectangle.h"

namespace graphics::datatype {

/// A rectangle [x y width height] in doubles, held by its corners.
class VYDATATYPES_API Position : public ZeroFilledAllocation {
public:
    Position() = default;
    explicit Position(const gui_objects::Rectangle2d& rectangle) : rectangle_(rectangle) {}
    /// A negative width or height raises the host's `RectangleCrossedPointsException`.
    Position(double x, double y, double width, double height);

    const gui_objects::Rectangle2d& asRectangle2d() const { return rectangle_; }
    double getX() const { return rectangle_.getXMin(); }
    double getY() const { return rectangle_.getYMin(); }
    double getWidth() const { return rectangle_.getWidth(); }
    double getHeight() const { return rectangle_.getHeight(); }

private:
    gui_objects::Rectangle2d rectangle_;
};

/// The host's comparisons of the rectangles: exact, and within its own tolerance.
VYDATATYPES_API bool isEqual(const Position& first, const Position& second);
VYDATATYPES_API bool nearlyEqual(const Position& first, const Position& second);
/// Whether x, y, width and height each differ by less than 1e-12, relative to the larger magnitude
/// above 1. NaN differs from everything.
VYDATATYPES_API bool equalWithinRoundoffError(const Position& first, const Position& second);

using PositionValueType = ValueDataType<Position, isEqual>;

class VYDATATYPES_API PositionDataType : public PositionValueType {
public:
    VY_DATA_TYPE_MEMBERS(Position, PositionValueType);
    /// A copy of no position is the position [0 0 0 0].
    ovos::OvoValue copy(ovos::OvoValue value) const override;
};
VY_CONVERSIONS(Position);

}  // namespace graphics::datatype
