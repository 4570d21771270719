#include <array>

#include "vydatatypes/geometry/Points.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/ComponentsJava.h"
#include "geometry/FixedSize.h"
#include "java/ValueTester.h"

VY_MESSAGE_KEY(NORVIX::datatypes::Point2dDataType, ArrayClass,
               "NORVIX:datatypes:Point2dDataType:ArrayClass", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::Point2dDataType, ArrayShape,
               "NORVIX:datatypes:Point2dDataType:ArrayShape", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::Point2dDataType, ArrayData,
               "NORVIX:datatypes:Point2dDataType:ArrayData", 0);

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::Point2dDataType;
using gui_objects::Point2d;

constexpr FixedArrayForm arrayForm{
    .count = 2,
    .shape = FixedShape::anyDimensions,
    .finite = true,
    .wrongClass = hooked<keys::ArrayClass>,
    .wrongShape = hooked<keys::ArrayShape>,
    .noData = hooked<keys::ArrayShape>,
    .notFinite = hooked<keys::ArrayData>,
};

std::array<double, 2> components(const Point2d& point) { return {point.getX(), point.getY()}; }

/// The numbers are taken as they are.
constexpr ComponentsForm<Point2d, 2> javaForm{
    .javaClass = {"com.quorvane.vy.types.VYPoint"},
    .typeName = "Point2d",
    .numbers = components,
    .make = [](std::span<const double, 2> read) { return new Point2d(read[0], read[1]); },
};
using Point2dJavaConverter = ComponentsJavaConverter<Point2d, 2, javaForm>;

/// A new point of the two numbers of a numeric array; null for null.
ovos::OvoValue Point2dArrayReader(ovos::OvoValue array) {
    return readArrayValue<2>(array, arrayForm, [](std::span<const double> elements) {
        return new Point2d(elements[0], elements[1]);
    });
}

}  // namespace

ovos::OvoValue Point2dMC::to(ovos::OvoValue value) const {
    return writeArrayValue<Point2d>(value, components);
}

ovos::OvoValue Point2dMC::from(ovos::OvoValue array) const { return Point2dArrayReader(array); }

ovos::OvoValue Point2dSC::to(ovos::OvoValue value) const {
    return writeTextValue<Point2d>(value, components);
}

/// Text is not checked.
ovos::OvoValue Point2dSC::from(ovos::OvoValue text) const {
    return new Point2d(
        gui_objects::convert_from_string_utils::parse_1x2_double(text.as<const char>()));
}

VY_DEFINE_DATA_TYPE(Point2d, new Point2d, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(Point2d, Point2dJavaConverter);
VY_JAVA_TESTER(Point2d, new Point2d, Point2dJavaConverter);

}  // namespace graphics::datatype
