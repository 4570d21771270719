#pragma once

#include <cstdint>

#include "vyhost/Export.h"

namespace gui_objects {

namespace detail {

template <class T>
class Rgba {
public:
    constexpr Rgba(T red, T green, T blue, T alpha)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    constexpr T getRed() const { return red_; }
    constexpr T getGreen() const { return green_; }
    constexpr T getBlue() const { return blue_; }
    constexpr T getAlpha() const { return alpha_; }
    bool operator==(const Rgba&) const = default;

private:
    T red_, green_, blue_, alpha_;
};

}  // namespace detail

/// Components from 0 to 255.
using Color4b = detail::Rgba<std::uint8_t>;

/// Components from 0 to 1, which the colour itself does not check.
class Color4d : public detail::Rgba<double> {
public:
    using Rgba::Rgba;

    /// Rounds to the nearest byte and saturates; NaN gives 0.
    VYHOST_API Color4b asColor4b() const;
};

}  // namespace gui_objects
