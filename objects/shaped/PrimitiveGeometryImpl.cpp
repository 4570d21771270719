/*
 * Describes the arrays of vertices, normals, indices and strips that primitives take, and supplies
 * the element rules for two of these kinds of data. The rules read the stored data as float or
 * std::uint32_t, so the class a form accepts has to match the type its rule reads.
 */
#include "vydatatypes/shaped/PrimitiveGeometry.h"

#include <cmath>

#include "array/ShapedDefinition.h"

namespace graphics::datatype {
namespace {

/// NaN and Inf outweigh a number out of range, wherever the two stand.
Refusal unitComponents(const qaArray_tag* array) {
    // NaN fails the comparison and Inf exceeds 1, so one pass is enough to accept an array.
    if (allOf(storedValues<float>(array), [](float x) { return std::abs(x) <= 1; }))
        return accepted;
    // The second pass picks the error: {2, NaN} is refused as not finite, {2, 0} as out of range.
    const Refusal notFinite = finiteElements(array);
    return notFinite ? notFinite : refusal<shape_keys::PrimitiveNormalsDataRange>;
}

// Key chooses the error, so indices and strips share one test yet report separately.
template <class Key>
constexpr ElementRule noZeros = require<Key, std::uint32_t>([](auto values) {
    return allOf(values, [](auto x) { return x != 0; });
});

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(PrimitiveVertexData,
    (.ownClass = qaSINGLE_CLASS, .emptyShape = {3, 0}),
    (isVertexData, .rows = 3, .classes = qaSINGLE_CLASS,
     .elements = finiteElements, .scan = Scan::OnlyRightShape));

VY_DEFINE_SHAPED_TYPE(PrimitiveNormalsData,
    (.ownClass = qaSINGLE_CLASS, .emptyShape = {3, 0}),
    (isNormalsData, .rows = 3, .classes = qaSINGLE_CLASS,
     .elements = unitComponents, .scan = Scan::OnlyRightShape));

VY_DEFINE_SHAPED_TYPE(PrimitiveVertexIndices,
    (.ownClass = qaUINT32_CLASS, .emptyShape = {1, 0}),
    (isPrimitiveIndices, .rows = 1, .classes = qaUINT32_CLASS,
     .elements = noZeros<shape_keys::PrimitiveVertexIndicesRange>, .scan = Scan::OnlyRightShape));

VY_DEFINE_SHAPED_TYPE(PrimitiveStripData,
    (.ownClass = qaUINT32_CLASS, .emptyShape = {1, 0}),
    (isStripData, .rows = 1, .classes = qaUINT32_CLASS,
     .elements = noZeros<shape_keys::PrimitiveStripDataRange>, .scan = Scan::OnlyRightShape));

// clang-format on

}  // namespace graphics::datatype
