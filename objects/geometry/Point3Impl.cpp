#include <array>

#include "vydatatypes/geometry/Points.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/ComponentsJava.h"
#include "geometry/FixedSize.h"
#include "java/JavaInput.h"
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

ovos::OvoValue readArray(ovos::OvoValue array, bool positive) {
    if (array.isNull()) return nullptr;
    const FixedArrayForm form{
        .count = 3,
        .shape = FixedShape::anyDimensions,
        .finite = true,
        .wrongClass = hooked<Expected3>,
        .wrongShape = hooked<Expected3>,
        .noData = hooked<Expected3>,
        .notFinite = positive ? hooked<ExpectedPositive> : hooked<ExpectedFinite>,
    };
    std::array<double, 3> elements;
    readFixedArray(array.as<const qaArray_tag>(), form, elements);
    for (const double element : elements) {
        if (positive && element <= 0) throwError<ExpectedPositive>();
    }
    return new Point3d(elements[0], elements[1], elements[2]);
}

qaArray_tag* writeArray(ovos::OvoValue value) {
    if (value.isNull()) return qaCreateDoubleMatrix(0, 0, qaREAL);
    return doubleArrayOf(components(*value.as<const Point3d>()));
}

/// Text is not checked, for either type.
ovos::OvoValue readText(ovos::OvoValue text) {
    return new Point3d(
        gui_objects::convert_from_string_utils::parse_1x3_double(text.as<const char>()));
}

char* writeText(ovos::OvoValue value) {
    if (value.isNull()) return utStrdup("");
    return utStrdup(bracketedText(components(*value.as<const Point3d>())).c_str());
}

/// A null object is the null value. Where the coordinates must be above zero, one that is not
/// becomes 1.
class Point3JavaConverter : public AbstractJavaConverter {
public:
    explicit Point3JavaConverter(bool positive = false) : positive_(positive) {}

    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        return newComponentsObject(getEnv(), javaClass, components(*value.as<const Point3d>()));
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        if (object.isNull()) return nullptr;
        std::vector<double> read = componentsOf(getEnv(), javaObjectOf(object), javaClass, 3);
        for (double& component : read) {
            if (positive_ && component <= 0) component = 1;
        }
        return new Point3d(read[0], read[1], read[2]);
    }

    const char* getJavaTypeName() const override { return javaClass.dotted; }

private:
    static constexpr JavaClass javaClass{"com.quorvane.vy.types.VYPoint3"};
    bool positive_;
};

class PositivePoint3JavaConverter : public Point3JavaConverter {
public:
    PositivePoint3JavaConverter() : Point3JavaConverter(true) {}
};

}  // namespace

ovos::OvoValue Point3MC::to(ovos::OvoValue value) const { return writeArray(value); }
ovos::OvoValue Point3MC::from(ovos::OvoValue array) const { return readArray(array, false); }
ovos::OvoValue Point3SC::to(ovos::OvoValue value) const { return writeText(value); }
ovos::OvoValue Point3SC::from(ovos::OvoValue text) const { return readText(text); }

ovos::OvoValue PositivePoint3MC::to(ovos::OvoValue value) const { return writeArray(value); }
ovos::OvoValue PositivePoint3MC::from(ovos::OvoValue array) const { return readArray(array, true); }
ovos::OvoValue PositivePoint3SC::to(ovos::OvoValue value) const { return writeText(value); }
ovos::OvoValue PositivePoint3SC::from(ovos::OvoValue text) const { return readText(text); }

VY_DEFINE_DATA_TYPE(Point3, new Point3d, .sizeInBits = 192, .valueSizeInBytes = 24);
VY_DEFINE_DATA_TYPE(PositivePoint3, new Point3d(1, 1, 1), .sizeInBits = 192,
                    .valueSizeInBytes = 24);
VY_DEFINE_REGISTRATION(Point3, Point3JavaConverter);
VY_DEFINE_REGISTRATION(PositivePoint3, PositivePoint3JavaConverter);
VY_JAVA_TESTER(Point3, new Point3d, Point3JavaConverter);

}  // namespace graphics::datatype
