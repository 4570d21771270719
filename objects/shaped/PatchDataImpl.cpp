#include "vydatatypes/shaped/PatchData.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include "array/Lanes.h"
#include "array/ShapedDefinition.h"

namespace graphics::datatype {
namespace {

/// Lane by lane, whether an element is neither NaN nor a whole number from `least` to the greatest
/// 32-bit one, as far as its own precision can tell: the greatest such single is 2^31.
template <class T, class V>
[[gnu::always_inline]] inline auto notWholeFrom(T least, V x) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Adding this pushes the fraction out of a smaller number; a greater one has none.
    constexpr T fractionless = 1 / std::numeric_limits<T>::epsilon();
    constexpr T greatest = static_cast<T>(Limits::max());
    const V size = least > 0 ? x : magnitude(x);
    auto fraction = differ(size + fractionless - fractionless, size);
    // Beyond `fractionless` no number has a fraction, and a double there is out of range anyway.
    if constexpr (fractionless < greatest) fraction &= size < fractionless;
    return (x < least) | (x > greatest) | fraction;
}

/// Lane by lane, a whole number that equals `x` if `x` is whole, for `x` from 1 to 2^52.
template <class V>
[[gnu::always_inline]] inline V roundedIndex(V x) {
#ifndef __clang__  // which takes no wide vector into assembly outside code built for them
    if constexpr (sizeof(V) == wideBytes) {
        // Code built for wide vectors runs only where the processor has AVX2, and so the
        // instruction that rounds, which takes one step where the sum below takes two.
        V rounded;
        asm("vroundpd $3, %1, %0" : "=x"(rounded) : "x"(x));
        return rounded;
    } else
#endif
    {
        // Adding this pushes the fraction out of such a number.
        constexpr double fractionless = 0x1p52;
        return x + fractionless - fractionless;
    }
}

/// `notWholeFrom(1.0, x)` in fewer steps, which bound the speed of the scan: a number is pulled
/// into the range and rounded, and is an index if that changes nothing.
template <class V>
[[gnu::always_inline]] inline auto notDoubleIndex(V x) {
    constexpr double least = 1, greatest = std::numeric_limits<std::int32_t>::max();
    // Written as the processor takes the greater and the lesser, which puts 1 for NaN.
    V within = x > least ? x : least;
    within = within < greatest ? within : greatest;
    // NaN differs from nothing.
    return differ(roundedIndex(within), x);
}

/// A number that is no index at all outweighs an index below 1, wherever the two stand.
constexpr ElementRule faceIndices = elementRule([]<class T>(std::span<const T> values) -> Refusal {
    if constexpr (std::is_integral_v<T>) {
        const auto belowOne = [](auto x) __attribute__((always_inline)) { return x < T(1); };
        if (noneFails(values, belowOne)) return accepted;
    } else {
        const auto noIndex = [](auto x) __attribute__((always_inline)) {
            if constexpr (std::is_same_v<T, double>) {
                return notDoubleIndex(x);
            } else {
                return notWholeFrom(T(1), x);
            }
        };
        const auto noNumber = [](auto x) __attribute__((always_inline)) {
            return notWholeFrom(T(std::numeric_limits<std::int32_t>::min()), x);
        };
        if (noneFails(values, noIndex)) return accepted;
        if (!noneFails(values, noNumber)) return refusal<shape_keys::PatchFacesType>;
    }
    return refusal<shape_keys::PatchFacesRange>;
});

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(PatchFaces,
    (.emptyShape = {0, 0}),
    (isPatchFaces, .elements = faceIndices));

VY_DEFINE_SHAPED_TYPE(PatchVertices,
    (.emptyShape = {0, 3}),
    (isVertices3, .columns = 3, .classes = numericOrLogical),
    (isVertices2, .columns = 2, .classes = numericOrLogical));

VY_DEFINE_SHAPED_TYPE(PatchFaceVertexAlphaData,
    (.emptyShape = {0, 1}),
    (isFaceVertexAlphaData, .columns = 1));

VY_DEFINE_SHAPED_TYPE(PatchFaceVertexCData,
    (.emptyShape = {0, 1}),
    (isFaceVertexCData1Col, .columns = 1),
    (isFaceVertexCData3Col, .columns = 3));

VY_DEFINE_SHAPED_TYPE(PatchNormals,
    (.emptyShape = {0, 3}),
    (isNormals, .columns = 3));

// clang-format on

}  // namespace graphics::datatype
