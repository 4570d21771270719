/*
 * Defines a vector of positive whole numbers in which a missing array stands for the text "all",
 * in both directions of the array conversion.
 */
#include "vydatatypes/shaped/IndexVector.h"

#include <cmath>
#include <limits>

#include "array/ShapedDefinition.h"

namespace graphics::datatype {
namespace {

// NaN, infinity and 0 fail the first test. Otherwise x is rounded and may differ by one
// floating-point step: 2.5 rounds to 3 and fails.
template <class T>
bool isIndex(T x) {
    if constexpr (std::is_integral_v<T>) {
        return x > 0;
    } else {
        using Limits = std::numeric_limits<T>;
        // Returning early for large numbers also keeps the cast to a 64-bit integer below within
        // range.
        if (!(x > 0 && x <= Limits::max())) return false;
        // From here up there are no fractions.
        if (x >= 1 / Limits::epsilon()) return true;
        const T whole = x < T(0.5) ? 0 : static_cast<T>(static_cast<std::int64_t>(x + T(0.5)));
        return whole == x || std::abs(whole - x) <= std::nextafter(x, Limits::max()) - x;
    }
}

constexpr auto allIndices = [](auto values) {
    return allOf(values, [](auto x) { return isIndex(x); });
};

constexpr const char* everyIndex = "all";

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE_WITHOUT_MC(IndexVector,
    (.asRow = AsRow::UnlessEmpty),
    (isIndexVector, .shape = Shape::Vector,
     .elements = require<shape_keys::IndexVectorPredicate>(allIndices)));
VY_DEFINE_ELEMENT_RULE(IndexVector, isPositiveIntegral, allIndices);

// clang-format on

ovos::OvoValue IndexVectorMC::to(ovos::OvoValue value) const {
    const auto* indices = value.as<const IndexVector>();
    return indices && !indices->getPtr() ? qaCreateString(everyIndex)
                                         : shapedIndexVector.toArray(indices);
}

ovos::OvoValue IndexVectorMC::from(ovos::OvoValue other) const {
    const auto* array = other.as<const qaArray_tag>();
    if (!array) return nullptr;
    // Other char arrays go on to the constructor like any array.
    if (qaIsChar(array) && qaArrayToStdString(array) == everyIndex) return new IndexVector;
    return new IndexVector(array);
}

}  // namespace graphics::datatype
