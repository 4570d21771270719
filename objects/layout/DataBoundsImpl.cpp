#include "vydatatypes/layout/DataBounds.h"

#include <cmath>
#include <limits>

#include "array/ShapedDefinition.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

template <class T>
bool isEqualOrIncreasingPair(std::span<const T> values) {
    if (values.size() != 2) return false;
    if (std::isnan(values[0]) || std::isnan(values[1])) return false;
    constexpr T largest = std::numeric_limits<T>::max();
    if (std::abs(values[0]) > largest && std::abs(values[1]) > largest) return false;
    return values[1] >= values[0];
}

constexpr auto equalOrIncreasing = [](auto values) { return isEqualOrIncreasingPair(values); };

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(DataBounds,
    (.defaultText = "[0 1]"),
    (isTwoValuesIncreasing, .rows = 1, .columns = 2, .classes = floating,
     .elements = require<shape_keys::DataBoundsPredicate, double, float>(equalOrIncreasing)));

// clang-format on

bool DataBounds::isEqualOrIncreasing(const float* elements, std::uint64_t count) {
    return isEqualOrIncreasingPair(std::span(elements, elements ? count : 0));
}

bool DataBounds::isEqualOrIncreasing(const double* elements, std::uint64_t count) {
    return isEqualOrIncreasingPair(std::span(elements, elements ? count : 0));
}

DataBoundsJavaConverter::DataBoundsJavaConverter()
    : PointPairJavaConverter(DataBoundsDataType::getDataTypeName()) {}

ovos::OvoValue DataBoundsJavaConverter::to(ovos::OvoValue value) const {
    if (value.isNull()) return nullptr;
    const matrix::ArrayPtr array(DataBoundsMC().to(value).as<qaArray_tag>());
    const ovos::OwnedValue point = pointFromArray(array.get());
    const auto* read = point.as<const gui_objects::Point2d>();
    return read ? pointToJava(*read) : nullptr;
}

ovos::OvoValue DataBoundsJavaConverter::from(ovos::OvoValue object) const {
    return object.isNull() ? nullptr : PointPairJavaConverter::from(object);
}

VY_OWN_JAVA_CONVERTER(DataBounds);
VY_JAVA_TESTER(DataBounds, new DataBounds, DataBoundsJavaConverter);

}  // namespace graphics::datatype
