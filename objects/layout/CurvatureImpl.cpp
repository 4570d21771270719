#include "vydatatypes/layout/Curvature.h"

#include <cmath>

#include "array/ShapedDefinition.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

/// A NaN anywhere outweighs a number out of range.
Refusal fromZeroToOne(const qaArray_tag* array) {
    const std::span<const double> values = storedValues<double>(array);
    if (allOf(values, [](double x) { return (x >= 0) & (x <= 1); })) return accepted;
    if (std::any_of(values.begin(), values.end(), [](double x) { return std::isnan(x); }))
        return refusal<shape_keys::NaN>;
    return refusal<shape_keys::CurvatureRange>;
}

}  // namespace

// clang-format off

VY_DEFINE_SHAPED_TYPE(Curvature,
    (.defaultText = "[0 0]"),
    (isOneValue, .rows = 1, .columns = 1, .classes = qaDOUBLE_CLASS,
     .elements = fromZeroToOne, .scan = Scan::OnlyRightShape),
    (isTwoValues, .rows = 1, .columns = 2, .classes = qaDOUBLE_CLASS,
     .elements = fromZeroToOne, .scan = Scan::OnlyRightShape));

// clang-format on

VY_JAVA_TESTER(Curvature, new Curvature,
               ShapedArrayJavaConverter(CurvatureDataType::getType(),
                                        CurvatureDataType::getDataTypeName()));
VY_JAVA_TEXT_TESTER(Curvature);

}  // namespace graphics::datatype
