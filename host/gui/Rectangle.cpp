#include "vyhost/gui/Rectangle.h"

#include <cmath>

#include "gui/Numbers.h"

namespace gui_objects {

Rectangle2i::Rectangle2i(std::int32_t xMin, std::int32_t yMin, std::int32_t xMax, std::int32_t yMax)
    : Bounds(xMin, yMin, xMax, yMax) {
    if (isCrossed()) throw RectangleCrossedPointsException();
}

std::int32_t Rectangle2i::getWidth() const { return checkedInt32(asRectangle2d().getWidth()); }

std::int32_t Rectangle2i::getHeight() const { return checkedInt32(asRectangle2d().getHeight()); }

Rectangle2d Rectangle2i::asRectangle2d() const {
    return Rectangle2d(getXMin(), getYMin(), getXMax(), getYMax());
}

Rectangle2d::Rectangle2d(double xMin, double yMin, double xMax, double yMax)
    : Bounds(xMin, yMin, xMax, yMax) {
    if (isCrossed()) throw RectangleCrossedPointsException();
}

Rectangle2i Rectangle2d::asRectangle2i() const {
    const auto nearest = [](double corner) { return checkedInt32(std::round(corner)); };
    return {nearest(getXMin()), nearest(getYMin()), nearest(getXMax()), nearest(getYMax())};
}

bool nearlyEqual(const Rectangle2d& a, const Rectangle2d& b) {
    return withinTolerance(a.getXMin(), b.getXMin()) && withinTolerance(a.getYMin(), b.getYMin()) &&
           withinTolerance(a.getXMax(), b.getXMax()) && withinTolerance(a.getYMax(), b.getYMax());
}

Inset2d::Inset2d(double xMin, double yMin, double xMax, double yMax)
    : Bounds(xMin, yMin, xMax, yMax) {
    if (xMin < 0 || yMin < 0 || xMax < 0 || yMax < 0) throw InvalidInsetException();
}

}  // namespace gui_objects
