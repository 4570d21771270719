#include <array>

#include "vydatatypes/geometry/Points.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/FixedSize.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

VY_MESSAGE_KEY(NORVIX::datatypes::Point2DataType, ArrayClass,
               "NORVIX:datatypes:Point2DataType:ArrayClass", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::Point2DataType, ArrayNull,
               "NORVIX:datatypes:Point2DataType:ArrayNull", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::Point2DataType, ArrayShape,
               "NORVIX:datatypes:Point2DataType:ArrayShape", 0);

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::Point2DataType;
using gui_objects::Point2i;

/// Coordinates that are no 32-bit integers, from an array or from Java, are of the wrong class.
std::int32_t coordinate(double value) { return truncateToInt32(value, hooked<keys::ArrayClass>); }

constexpr FixedArrayForm arrayForm{
    .count = 2,
    .shape = FixedShape::anyDimensions,
    .wrongClass = hooked<keys::ArrayClass>,
    .wrongShape = hooked<keys::ArrayShape>,
    .noData = hooked<keys::ArrayNull>,
};

class Point2JavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        const Point2i& point = *value.as<const Point2i>();
        return JavaOutput(getEnv())
            .newObject(javaClass, "(II)V", {point.getX(), point.getY()})
            .release();
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        requireJavaObject(javaObjectOf(object), "Point2");
        const JavaInput input(getEnv(), javaObjectOf(object), javaClass);
        const std::int32_t x = coordinate(input.callDouble("getX"));
        return new Point2i(x, coordinate(input.callDouble("getY")));
    }

    const char* getJavaTypeName() const override { return javaClass.dotted; }

private:
    static constexpr JavaClass javaClass{"java.awt.Point"};
};

/// A new point of the two numbers of a numeric array; null for null.
ovos::OvoValue Point2ArrayReader(ovos::OvoValue array) {
    return readArrayValue<2>(array, arrayForm, [](std::span<const double> elements) {
        return new Point2i(coordinate(elements[0]), coordinate(elements[1]));
    });
}

}  // namespace

ovos::OvoValue Point2MC::to(ovos::OvoValue value) const {
    return writeArrayValue<Point2i>(value, [](const Point2i& point) {
        return std::array<double, 2>{double(point.getX()), double(point.getY())};
    });
}

ovos::OvoValue Point2MC::from(ovos::OvoValue array) const { return Point2ArrayReader(array); }

ovos::OvoValue Point2SC::to(ovos::OvoValue value) const {
    return writeTextValue<Point2i>(
        value,
        [](const Point2i& point) {
            return std::array{point.getX(), point.getY()};
        },
        "[0 0]");
}

/// Text whose coordinates overflow gives the origin.
ovos::OvoValue Point2SC::from(ovos::OvoValue text) const {
    const gui_objects::Point2d read =
        gui_objects::convert_from_string_utils::parse_1x2_double(text.as<const char>());
    try {
        return new Point2i(read.asPoint2i());
    } catch (const gui_objects::IntOverflowException&) {
        return new Point2i;
    }
}

VY_DEFINE_DATA_TYPE(Point2, new Point2i, .sizeInBits = 64, .valueSizeInBytes = 8);
VY_DEFINE_REGISTRATION(Point2, Point2JavaConverter);
VY_JAVA_TESTER(Point2, new Point2i, Point2JavaConverter);

}  // namespace graphics::datatype
