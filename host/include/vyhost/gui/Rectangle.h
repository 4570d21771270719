#pragma once

#include <cstdint>

#include "vyhost/Export.h"
#include "vyhost/gui/Exceptions.h"

namespace gui_objects {

namespace detail {

/// The four numbers that rectangles and insets are made of; all zero by default.
template <class T>
class Bounds {
public:
    constexpr T getXMin() const { return xMin_; }
    constexpr T getYMin() const { return yMin_; }
    constexpr T getXMax() const { return xMax_; }
    constexpr T getYMax() const { return yMax_; }
    bool operator==(const Bounds&) const = default;

protected:
    constexpr Bounds() = default;
    constexpr Bounds(T xMin, T yMin, T xMax, T yMax)
        : xMin_(xMin), yMin_(yMin), xMax_(xMax), yMax_(yMax) {}

    constexpr bool isCrossed() const { return xMax_ < xMin_ || yMax_ < yMin_; }

private:
    T xMin_ = 0, yMin_ = 0, xMax_ = 0, yMax_ = 0;
};

}  // namespace detail

class Rectangle2d;

class Rectangle2i : public detail::Bounds<std::int32_t> {
public:
    constexpr Rectangle2i() = default;
    /// Throws `RectangleCrossedPointsException` for a maximum below its minimum.
    VYHOST_API Rectangle2i(std::int32_t xMin, std::int32_t yMin, std::int32_t xMax,
                           std::int32_t yMax);

    /// These throw `IntOverflowException` when the corners are too far apart for the result.
    VYHOST_API std::int32_t getWidth() const;
    VYHOST_API std::int32_t getHeight() const;

    VYHOST_API Rectangle2d asRectangle2d() const;
};

class Rectangle2d : public detail::Bounds<double> {
public:
    constexpr Rectangle2d() = default;
    /// Throws `RectangleCrossedPointsException` for a maximum below its minimum; NaN passes.
    VYHOST_API Rectangle2d(double xMin, double yMin, double xMax, double yMax);

    constexpr double getWidth() const { return getXMax() - getXMin(); }
    constexpr double getHeight() const { return getYMax() - getYMin(); }

    /// Rounds each corner to the nearest. Throws `IntOverflowException` for NaN and for what does
    /// not fit.
    VYHOST_API Rectangle2i asRectangle2i() const;
};

inline bool isEqual(const Rectangle2d& a, const Rectangle2d& b) { return a == b; }
/// Whether the corners differ by no more than 1e-12, relative above magnitude 1.
VYHOST_API bool nearlyEqual(const Rectangle2d& a, const Rectangle2d& b);

/// The margins inside the left, bottom, right and top edges of a rectangle.
class Inset2d : public detail::Bounds<double> {
public:
    constexpr Inset2d() = default;
    /// Throws `InvalidInsetException` for a negative margin; NaN passes.
    VYHOST_API Inset2d(double xMin, double yMin, double xMax, double yMax);
};

}  // namespace gui_objects
