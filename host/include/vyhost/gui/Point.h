#pragma once

#include <cstdint>

#include "vyhost/Export.h"
#include "vyhost/gui/Exceptions.h"

/// Points start at the origin and compare exactly.
namespace gui_objects {

class Point2i {
public:
    constexpr Point2i() = default;
    constexpr Point2i(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}

    constexpr std::int32_t getX() const { return x_; }
    constexpr std::int32_t getY() const { return y_; }
    bool operator==(const Point2i&) const = default;

private:
    std::int32_t x_ = 0, y_ = 0;
};

class Point2d {
public:
    constexpr Point2d() = default;
    constexpr Point2d(double x, double y) : x_(x), y_(y) {}

    constexpr double getX() const { return x_; }
    constexpr double getY() const { return y_; }
    bool operator==(const Point2d&) const = default;

    /// Truncates toward zero. Throws `IntOverflowException` for NaN and for what does not fit.
    VYHOST_API Point2i asPoint2i() const;

private:
    double x_ = 0, y_ = 0;
};

class Point3d {
public:
    constexpr Point3d() = default;
    constexpr Point3d(double x, double y, double z) : x_(x), y_(y), z_(z) {}

    constexpr double getX() const { return x_; }
    constexpr double getY() const { return y_; }
    constexpr double getZ() const { return z_; }
    bool operator==(const Point3d&) const = default;

private:
    double x_ = 0, y_ = 0, z_ = 0;
};

class Point4d {
public:
    constexpr Point4d() = default;
    constexpr Point4d(double x, double y, double z, double w) : x_(x), y_(y), z_(z), w_(w) {}

    constexpr double getX() const { return x_; }
    constexpr double getY() const { return y_; }
    constexpr double getZ() const { return z_; }
    constexpr double getW() const { return w_; }
    bool operator==(const Point4d&) const = default;

private:
    double x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace gui_objects
