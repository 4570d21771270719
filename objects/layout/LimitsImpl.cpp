#include "vydatatypes/layout/Limits.h"

#include <cmath>
#include <limits>

#include "vydatatypes/core/ElementView.h"

#include "array/ShapedDefinition.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

/// Both numbers are judged as doubles, and compared in their own arithmetic.
template <class T>
bool isOrderedPair(std::span<const T> values, bool finite) {
    if (values.size() != 2) return false;
    const double first = static_cast<double>(values[0]);
    const double second = static_cast<double>(values[1]);
    if (std::isnan(first) || std::isnan(second)) return false;
    constexpr double largest = std::numeric_limits<double>::max();
    if (finite && (std::abs(first) > largest || std::abs(second) > largest)) return false;
    return values[0] < values[1];
}

constexpr auto finiteIncreasingPair = [](auto values) { return isOrderedPair(values, true); };
constexpr auto increasingPair = [](auto values) { return isOrderedPair(values, false); };

bool readPair(double* const limits, const ArrayBase& value) {
    const qaArray_tag* array = value.getPtr();
    if (!array || !numeric.contains(qaGetClassID(array)) || qaGetNumberOfElements(array) != 2)
        return false;
    limits[0] = realElement(array, 0);
    limits[1] = realElement(array, 1);
    return true;
}

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(Limits,
    (.defaultText = "[0 1]", .empty = Empty::Tested, .asRow = AsRow::UnlessEmpty),
    (isTwoValuesIncreasing, .shape = Shape::Pair, .sparse = Sparse::Expanded,
     .elements = require<shape_keys::LimitsPredicate>(finiteIncreasingPair)));
VY_DEFINE_ELEMENT_RULE(Limits, isIncreasing, finiteIncreasingPair);

VY_DEFINE_SHAPED_TYPE(LimitsWithInfs,
    (.defaultText = "[0 1]", .empty = Empty::Tested, .asRow = AsRow::UnlessEmpty),
    (isTwoValuesIncreasing, .shape = Shape::Pair, .sparse = Sparse::Expanded,
     .elements = require<shape_keys::LimitsWithInfsPredicate>(increasingPair)));
VY_DEFINE_ELEMENT_RULE(LimitsWithInfs, isIncreasing, increasingPair);

VY_DEFINE_SHAPED_TYPE(LimitsAny, (.defaultText = "[0 1]"));

// clang-format on

bool getLim(double* const limits, const Limits& value) { return readPair(limits, value); }
bool getLim(double* const limits, const LimitsWithInfs& value) { return readPair(limits, value); }

LimitsWithInfsJavaConverter::LimitsWithInfsJavaConverter()
    : PointPairJavaConverter(LimitsWithInfsDataType::getDataTypeName()) {}

ovos::OvoValue LimitsWithInfsJavaConverter::to(ovos::OvoValue value) const {
    double limits[] = {0, 0};
    if (const auto* held = value.as<const LimitsWithInfs>()) getLim(limits, *held);
    return pointToJava(gui_objects::Point2d(limits[0], limits[1]));
}

VY_OWN_JAVA_CONVERTER(LimitsWithInfs);
VY_JAVA_TESTER(LimitsWithInfs, new LimitsWithInfs, LimitsWithInfsJavaConverter);

}  // namespace graphics::datatype
