/*
 * Defines three array types, AlphaMap, ColorMap and NColorPtr, by the shapes and element classes
 * they accept. Floating colour maps and n-colour arrays add a test of their elements, for double
 * and single alike. The test behind NColorPtr also serves its public `isNormalized` overloads, so
 * the two cannot drift apart.
 */
#include "vydatatypes/colorarray/ColorMaps.h"

#include <cmath>
#include <limits>
#include <span>

#include "array/ShapedDefinition.h"

namespace graphics::datatype {
namespace {

// NaN fails both comparisons and so is no component; callers that accept it must say so.
template <class T>
bool isComponent(T x) {
    return (x >= 0) & (x <= 1);
}

/// An infinity refuses at once; a finite element outside [0, 1] only if no infinity follows.
constexpr auto colorMapElements = []<class T>(std::span<const T> values) -> Refusal {
    // The quick pass lets NaN through, as `x != x` holds for nothing else.
    if (allOf(values, [](T x) { return isComponent(x) | (x != x); })) return accepted;
    bool outside = false;
    for (const T x : values) {
        // True for infinities but not for NaN. So {2, Inf} is refused as `Inf`, and {2, NaN} as
        // `ColorMapRange`.
        if (std::abs(x) > std::numeric_limits<T>::max()) return refusal<shape_keys::Inf>;
        outside = outside || x < 0 || x > 1;
    }
    return outside ? refusal<shape_keys::ColorMapRange> : accepted;
};

// The negated comparisons let NaN pass. No elements at all, or a count such as 4 that does not
// divide into triplets, gives false.
template <class T>
bool normalized(std::span<const T> values) {
    return !values.empty() && values.size() % 3 == 0 &&
           allOf(values, [](T x) { return !(x < 0) & !(x > 1); });
}

constexpr auto nColorElements = [](auto values) { return normalized(values); };

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(AlphaMap,
    (.defaultText = "[1]", .empty = Empty::Tested, .emptyShape = {1, 0}),
    (isRowAlphaMap, .rows = 1, .classes = numericOrLogical, .sparse = Sparse::Scanned),
    (isColumnAlphaMap, .columns = 1, .classes = numericOrLogical, .sparse = Sparse::Scanned));

// The uint8 shape has no element rule, unlike the floating one.
VY_DEFINE_SHAPED_TYPE(ColorMap,
    (.emptyShape = {0, 3}),
    (isNormalizedColorMap, .columns = 3, .classes = floating, .sparse = Sparse::Scanned,
     .elements = elementRule<double, float>(colorMapElements)),
    (isUINT8ColorMap, .columns = 3, .classes = qaUINT8_CLASS, .sparse = Sparse::Scanned));

VY_DEFINE_SHAPED_TYPE(NColorPtr,
    (.defaultText = "[1 1 1]", .empty = Empty::Tested),
    (isTwoColor, .rows = 2, .columns = 3, .classes = floating),
    (isNColor, .columns = 3, .classes = floating,
     .elements = require<shape_keys::NColorPtrPredicate, double, float>(nColorElements)));

// clang-format on

bool NColorPtr::isNormalized(const float* elements, std::size_t count) {
    // A null pointer counts as no elements whatever `count` says, so the answer is false and
    // nothing is read.
    return normalized(std::span(elements, elements ? count : 0));
}

bool NColorPtr::isNormalized(const double* elements, std::size_t count) {
    return normalized(std::span(elements, elements ? count : 0));
}

}  // namespace graphics::datatype
