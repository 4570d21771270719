#include "vydatatypes/layout/TiledGridSize.h"

#include <cmath>
#include <limits>

#include "array/ShapedDefinition.h"

namespace graphics::datatype {
namespace {

/// The whole-number test comes first, so that NaN and -Inf never reach the Inf error.
Refusal gridSize(const qaArray_tag* array) {
    const std::span<const double> values = storedValues<double>(array);
    if (!TiledGridSize::isValid2DTileVector(values.data(), values.size()))
        return refusal<shape_keys::TiledGridSizePredicate>;
    for (const double x : values) {
        if (std::abs(x) > std::numeric_limits<double>::max()) return refusal<shape_keys::Inf>;
    }
    return accepted;
}

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(TiledGridSize,
    (.defaultText = "[1 1]", .empty = Empty::Tested, .asRow = AsRow::UnlessEmpty),
    (isTwoIntValues, .shape = Shape::Pair, .classes = qaDOUBLE_CLASS,
     .elements = gridSize, .scan = Scan::OnlyRightShape));

// clang-format on

bool TiledGridSize::isValid2DTileVector(const double* values, std::size_t count) {
    if (count != 2 || !values) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = values[i];
        if (0.0 >= x || x != std::floor(x)) return false;
    }
    return true;
}

}  // namespace graphics::datatype
