#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace gui_objects {

/// The nearest integer of the type, halves away from zero; NaN gives 0.
template <std::integral T>
T roundAndSaturate(double number) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(std::round(number));
}

/// Throws `IntOverflowException` unless the number, which must be whole or not finite, fits.
std::int32_t checkedInt32(double whole);

/// Equal, or finite and no more than 1e-12 apart, relative above magnitude 1.
bool withinTolerance(double a, double b);

}  // namespace gui_objects
