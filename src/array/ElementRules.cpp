/*
 * Refuses double and single arrays with a NaN or infinite real part, and accepts arrays of any
 * other class unread.
 */
#include "array/ElementRules.h"

#include <cmath>
#include <limits>

#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/SharedErrors.h"

namespace graphics::datatype {
namespace {

namespace shared = NORVIX::vy::shaped_arrays;

template <class T>
Refusal checkFiniteRealParts(const qaArray_tag* array) {
    // NaN fails this too, since its comparisons are false.
    const auto finite = [](T x) { return std::abs(x) <= std::numeric_limits<T>::max(); };
    // This quick test tells only whether an element fails, so the search below finds the first: 1,
    // Inf, NaN is refused as Inf. Complex arrays go straight to that search.
    if (!qaIsComplex(array) && allOf(storedValues<T>(array), finite)) return accepted;

    const ArrayElementRange<T> parts = realPartRange<T>(array);
    const auto culprit = std::find_if_not(parts.begin(), parts.end(), finite);
    if (culprit == parts.end()) return accepted;
    return std::isnan(*culprit) ? refusal<shared::NaN> : refusal<shared::Inf>;
}

}  // namespace

Refusal finiteElements(const qaArray_tag* array) {
    switch (qaGetClassID(array)) {
        case qaDOUBLE_CLASS:
            return checkFiniteRealParts<double>(array);
        case qaSINGLE_CLASS:
            return checkFiniteRealParts<float>(array);
        default:
            return accepted;
    }
}

}  // namespace graphics::datatype
