#pragma once

#include <cstdint>

namespace gui_objects {

/// Throws `IntOverflowException` unless the number, which must be whole or not finite, fits.
std::int32_t checkedInt32(double whole);

/// Equal, or finite and no more than 1e-12 apart, relative above magnitude 1.
bool withinTolerance(double a, double b);

}  // namespace gui_objects
