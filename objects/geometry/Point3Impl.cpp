#include <array>

#include "vydatatypes/geometry/Points.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/ComponentsJava.h"
#include "geometry/FixedSize.h"
#include "java/ValueTester.h"

VY_MESSAGE_KEY(component_NORVIX::component_vy::catalog_set_chck, key_Expected3ElementVector,
               "NORVIX:vy:set_chck:Expected3ElementVector", 0);
VY_MESSAGE_KEY(NORVIX::vy::set_chck::Matrix_to_3element_Vector_set_check_fcn, ExpectedFinite,
               "NORVIX:vy:set_chck:Matrix_to_3element_Vector_set_check_fcn:ExpectedFinite", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::PositivePoint3DataType, ExpectedFinitePositive,
               "NORVIX:datatypes:PositivePoint3DataType:ExpectedFinitePositive", 0);

// Point3 and PositivePoint3 differ only in whether their coordinates must be above zero.

namespace graphics::datatype {
namespace {

using gui_objects::Point3d;
using Expected3 = component_NORVIX::component_vy::catalog_set_chck::key_Expected3ElementVector;
using ExpectedFinite =
    NORVIX::vy::set_chck::Matrix_to_3element_Vector_set_check_fcn::ExpectedFinite;
using ExpectedPositive = NORVIX::datatypes::PositivePoint3DataType::ExpectedFinitePositive;

std::array<double, 3> components(const Point3d& point) {
    return {point.getX(), point.getY(), point.getZ()};
}

/// A new point of the three numbers of a numeric array, each above zero where `requirePositive`;
/// null for null.
ovos::OvoValue Point3ArrayReader(ovos::OvoValue array, bool requirePositive) {
    const FixedArrayForm form{
        .count = 3,
        .shape = FixedShape::anyDimensions,
        .finite = true,
        .wrongClass = hooked<Expected3>,
        .wrongShape = hooked<Expected3>,
        .noData = hooked<Expected3>,
        .notFinite = requirePositive ? hooked<ExpectedPositive> : hooked<ExpectedFinite>,
    };
    return readArrayValue<3>(array, form, [&](std::span<const double> elements) {
        for (const double element : elements) {
            if (requirePositive && element <= 0) throwError<ExpectedPositive>();
        }
        return new Point3d(elements[0], elements[1], elements[2]);
    });
}

/// Text is not checked, for either type.
ovos::OvoValue readText(ovos::OvoValue text) {
    return new Point3d(
        gui_objects::convert_from_string_utils::parse_1x3_double(text.as<const char>()));
}

/// A null object is the null value; the positive point takes a component that is not above zero
/// as 1.
template <bool positive>
constexpr ComponentsForm<Point3d, 3> javaForm{
    .javaClass = {"com.quorvane.vy.types.VYPoint3"},
    .typeName = nullptr,
    .numbers = components,
    .make =
        [](std::span<const double, 3> read) {
            const auto taken = [](double component) {
                return positive && component <= 0 ? 1.0 : component;
            };
            return new Point3d(taken(read[0]), taken(read[1]), taken(read[2]));
        },
};
using Point3JavaConverter = ComponentsJavaConverter<Point3d, 3, javaForm<false>>;
using PositivePoint3JavaConverter = ComponentsJavaConverter<Point3d, 3, javaForm<true>>;

}  // namespace

ovos::OvoValue Point3MC::to(ovos::OvoValue value) const {
    return writeArrayValue<Point3d>(value, components);
}
ovos::OvoValue Point3MC::from(ovos::OvoValue array) const {
    return Point3ArrayReader(array, false);
}
ovos::OvoValue Point3SC::to(ovos::OvoValue value) const {
    return writeTextValue<Point3d>(value, components);
}
ovos::OvoValue Point3SC::from(ovos::OvoValue text) const { return readText(text); }

ovos::OvoValue PositivePoint3MC::to(ovos::OvoValue value) const {
    return writeArrayValue<Point3d>(value, components);
}
ovos::OvoValue PositivePoint3MC::from(ovos::OvoValue array) const {
    return Point3ArrayReader(array, true);
}
ovos::OvoValue PositivePoint3SC::to(ovos::OvoValue value) const {
    return writeTextValue<Point3d>(value, components);
}
ovos::OvoValue PositivePoint3SC::from(ovos::OvoValue text) const { return readText(text); }

VY_DEFINE_DATA_TYPE(Point3, new Point3d, .sizeInBits = 192, .valueSizeInBytes = 24);
VY_DEFINE_DATA_TYPE(PositivePoint3, new Point3d(1, 1, 1), .sizeInBits = 192,
                    .valueSizeInBytes = 24);
VY_DEFINE_REGISTRATION(Point3, Point3JavaConverter);
VY_DEFINE_REGISTRATION(PositivePoint3, PositivePoint3JavaConverter);
VY_JAVA_TESTER(Point3, new Point3d, Point3JavaConverter);

}  // namespace graphics::datatype
