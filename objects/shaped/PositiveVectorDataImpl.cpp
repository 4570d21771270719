/*
 * Checks vectors whose elements have to be above zero, in two variants that differ in how they
 * treat NaN. Each predicate serves twice, once in the check of a whole array and once in an
 * element rule with a name of its own, so a change to a predicate reaches both.
 */
#include "vydatatypes/shaped/PositiveVectorData.h"

#include "array/ShapedDefinition.h"

namespace graphics::datatype {
namespace {

// NaN fails here, because NaN > 0 is false.
constexpr auto allPositive = [](auto values) {
    return allOf(values, [](auto x) { return x > 0; });
};
// The negated comparison lets NaN through, since NaN <= 0 is false: 2 and NaN pass, 0 and -1 fail.
constexpr auto allPositiveOrNan = [](auto values) {
    return allOf(values, [](auto x) { return !(x <= 0); });
};

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(PositiveVectorData,
    (.defaultText = "[ ]", .objects = Objects::ConvertedToDouble, .asRow = AsRow::Always),
    (isPositiveVectorData, .shape = Shape::Vector, .sparse = Sparse::Scanned,
     .elements = require<shape_keys::PositiveVectorDataPredicate>(allPositive)));
VY_DEFINE_ELEMENT_RULE(PositiveVectorData, isPositive, allPositive);

VY_DEFINE_SHAPED_TYPE(PositiveOrNanVectorData,
    (.defaultText = "[ ]", .objects = Objects::ConvertedToDouble, .asRow = AsRow::Always),
    (isPositiveOrNanVectorData, .shape = Shape::Vector, .sparse = Sparse::Scanned,
     .elements = require<shape_keys::PositiveOrNanVectorDataPredicate>(allPositiveOrNan)));
VY_DEFINE_ELEMENT_RULE(PositiveOrNanVectorData, isPositiveOrNan, allPositiveOrNan);

// clang-format on

}  // namespace graphics::datatype
