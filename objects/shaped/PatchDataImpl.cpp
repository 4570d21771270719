#include "vydatatypes/shaped/PatchData.h"

#include <cmath>
#include <limits>

#include "array/ShapedDefinition.h"

namespace graphics::datatype {
namespace {

/// Whether the number is whole and within the 32-bit range, as far as its own precision can tell:
/// the greatest such single is 2^31. NaN passes.
template <class T>
bool isWholeOrNaN(T x) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Adding this pushes the fraction out of a smaller number; a greater one has none.
    constexpr T fractionless = 1 / std::numeric_limits<T>::epsilon();
    const T size = std::abs(x);
    const T rounded = size + fractionless - fractionless;
    const bool fraction = (size < fractionless) & (rounded != size);
    return !(fraction | (x < static_cast<T>(Limits::min())) | (x > static_cast<T>(Limits::max())));
}

/// A number that is no index at all outweighs an index below 1, wherever the two stand.
constexpr ElementRule faceIndices = elementRule([]<class T>(std::span<const T> values) -> Refusal {
    if constexpr (std::is_integral_v<T>) {
        if (allOf(values, [](T x) { return x >= 1; })) return accepted;
    } else {
        if (allOf(values, [](T x) { return !(x < 1) & isWholeOrNaN(x); })) return accepted;
        if (!allOf(values, [](T x) { return isWholeOrNaN(x); })) {
            return refusal<shape_keys::PatchFacesType>;
        }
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
