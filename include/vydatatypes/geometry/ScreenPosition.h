#pragma once

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/DataType.h"
#include "vydatatypes/geometry/Position.h"
#include "vyhost/gui/Rectangle.h"

namespace graphics::datatype {

/// A rectangle [x y width height] in 32-bit integers, such as a window on the screen.
class VYDATATYPES_API ScreenPosition : public HostAllocation {
public:
    ScreenPosition() = default;
    /// Rounded as the host rounds a rectangle.
    explicit ScreenPosition(const Position& position);
    explicit ScreenPosition(const gui_objects::Rectangle2i& rectangle) : rectangle_(rectangle) {}
    /// The far corner is x + width and y + height, wrapping in 32 bits; crossed corners raise the
    /// host's `RectangleCrossedPointsException`.
    ScreenPosition(int x, int y, int width, int height);

    bool operator==(const ScreenPosition& other) const { return rectangle_ == other.rectangle_; }
    operator Position() const;

    const gui_objects::Rectangle2i& asRectangle2i() const { return rectangle_; }
    int getX() const { return rectangle_.getXMin(); }
    int getY() const { return rectangle_.getYMin(); }
    int getWidth() const { return rectangle_.getWidth(); }
    int getHeight() const { return rectangle_.getHeight(); }

private:
    gui_objects::Rectangle2i rectangle_;
};

VY_DATA_TYPE(ScreenPosition, ValueDataType<ScreenPosition>);
VY_CONVERSIONS(ScreenPosition);

}  // namespace graphics::datatype
