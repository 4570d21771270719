#include "vydatatypes/layout/PointPairJavaConverter.h"

#include <utility>

#include "vyhost/array/Array.h"
#include "vyhost/objects/DataType.h"

#include "java/JavaClass.h"

namespace graphics::datatype {

namespace {
constexpr JavaClass javaPoint{"com.quorvane.vy.types.VYPoint"};
}  // namespace

ovos::OvoValue PointPairJavaConverter::from(ovos::OvoValue object) const {
    const ovos::OwnedValue point(&registeredDataType(pointType_),
                                 registeredJavaConversion(pointType_).from(object));
    const auto* read = point.as<const gui_objects::Point2d>();
    if (!read) return nullptr;

    double lower = read->getX(), upper = read->getY();
    if (lower > upper) std::swap(lower, upper);
    const gui_objects::Point2d ordered(lower, upper);
    const matrix::ArrayPtr array(
        registeredConversion("any", pointType_).to(&ordered).as<qaArray_tag>());
    return registeredConversion("any", pairType_).from(array.get());
}

const char* PointPairJavaConverter::getJavaTypeName() const { return javaPoint.dotted; }

ovos::OvoValue PointPairJavaConverter::pointToJava(const gui_objects::Point2d& point) const {
    return registeredJavaConversion(pointType_).to(&point);
}

ovos::OwnedValue PointPairJavaConverter::pointFromArray(const qaArray_tag* array) const {
    return {&registeredDataType(pointType_), registeredConversion("any", pointType_).from(array)};
}

}  // namespace graphics::datatype
