#pragma once

#include "vyhost/Export.h"
#include "vyhost/gui/Point.h"

namespace gui_objects {

/// A box along the axes; by default of no size, at the origin.
class BoundingVolume {
public:
    constexpr BoundingVolume() = default;
    /// Throws `InvalidWidthException` for a maximum below its minimum; NaN passes.
    VYHOST_API BoundingVolume(const Point3d& minimum, const Point3d& maximum);

    constexpr double getXMin() const { return minimum_.getX(); }
    constexpr double getYMin() const { return minimum_.getY(); }
    constexpr double getZMin() const { return minimum_.getZ(); }
    constexpr double getXMax() const { return maximum_.getX(); }
    constexpr double getYMax() const { return maximum_.getY(); }
    constexpr double getZMax() const { return maximum_.getZ(); }
    constexpr double getXWidth() const { return getXMax() - getXMin(); }
    constexpr double getYWidth() const { return getYMax() - getYMin(); }
    constexpr double getZWidth() const { return getZMax() - getZMin(); }
    VYHOST_API Point3d getCenter() const;

    /// Compares the six corner coordinates.
    bool operator==(const BoundingVolume&) const = default;

private:
    Point3d minimum_, maximum_;
};

}  // namespace gui_objects
