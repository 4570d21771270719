#include "gui/Numbers.h"

#include <algorithm>
#include <cmath>

#include "vyhost/array/ClassDispatch.h"
#include "vyhost/gui/Exceptions.h"

namespace gui_objects {

std::int32_t checkedInt32(double whole) {
    const auto nearest = matrix::saturateCast<std::int32_t>(whole);
    if (nearest != whole) throw IntOverflowException();
    return nearest;
}

bool withinTolerance(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return a == b;
    return std::abs(a - b) <= 1e-12 * std::max({1.0, std::abs(a), std::abs(b)});
}

}  // namespace gui_objects
