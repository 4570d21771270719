#include "vydatatypes/geometry/Position.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/ComponentsJava.h"
#include "geometry/FixedErrors.h"
#include "geometry/FixedSize.h"
#include "java/JavaInput.h"
#include "java/ValueTester.h"

VY_MESSAGE_KEY(NORVIX::vy::PositionDataType, InvalidPositionException,
               "NORVIX:vy:PositionDataType:InvalidPositionException", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::positiondatatype, NullValue,
               "NORVIX:datatypes:positiondatatype:NullValue", 0);
VY_MESSAGE_KEY(component_NORVIX::component_vy::catalog_set_chck, key_DimensionsOutsideRange,
               "NORVIX:vy:set_chck:DimensionsOutsideRange", 0);

namespace graphics::datatype {
namespace {

namespace rect = NORVIX::vy::dt_conv::Matrix_to_norvixRect;
using InvalidPosition = NORVIX::vy::PositionDataType::InvalidPositionException;

constexpr FixedArrayForm arrayForm{
    .count = 4,
    .shape = FixedShape::rowOrColumn,
    .sizesFrom = 2,
    .finite = true,
    .wrongClass = hooked<rect::ExpectedNumeric>,
    .wrongShape = hooked<rect::Expected4ElementVector>,
    .noData = hooked<NORVIX::datatypes::positiondatatype::NullValue>,
    .negativeSize =
        hooked<component_NORVIX::component_vy::catalog_set_chck::key_DimensionsOutsideRange>,
    .notFinite = hooked<rect::ExpectedNumeric>,
};

std::array<double, 4> components(const Position& position) {
    return {position.getX(), position.getY(), position.getWidth(), position.getHeight()};
}

/// Crossed corners raise InvalidPositionException.
Position* createPosition(double x, double y, double width, double height) {
    try {
        return new Position(x, y, width, height);
    } catch (const gui_objects::RectangleCrossedPointsException&) {
        throwError<InvalidPosition>();
    }
}

/// For the conversions, which also refuse corners that are not finite, as those of a sum that
/// overflows.
Position* createFinitePosition(std::span<const double, 4> numbers) {
    const double corners[] = {numbers[0], numbers[1], numbers[0] + numbers[2],
                              numbers[1] + numbers[3]};
    if (!std::all_of(std::begin(corners), std::end(corners),
                     [](double corner) { return std::isfinite(corner); })) {
        throwError<InvalidPosition>();
    }
    return createPosition(numbers[0], numbers[1], numbers[2], numbers[3]);
}

class PositionJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        if (value.isNull()) return nullptr;
        return newComponentsObject(getEnv(), javaClass, components(*value.as<const Position>()));
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        requireJavaObject(javaObjectOf(object), "Position");
        const std::vector<double> read = componentsOf(getEnv(), javaObjectOf(object), javaClass, 4);
        return createFinitePosition(std::span<const double, 4>(read.data(), 4));
    }

    const char* getJavaTypeName() const override { return javaClass.dotted; }

private:
    static constexpr JavaClass javaClass{"com.quorvane.vy.types.VYRectangle"};
};

}  // namespace

Position::Position(double x, double y, double width, double height)
    : rectangle_(x, y, x + width, y + height) {}

bool isEqual(const Position& first, const Position& second) {
    return gui_objects::isEqual(first.asRectangle2d(), second.asRectangle2d());
}

bool nearlyEqual(const Position& first, const Position& second) {
    return gui_objects::nearlyEqual(first.asRectangle2d(), second.asRectangle2d());
}

bool equalWithinRoundoffError(const Position& first, const Position& second) {
    return equalWithinRoundoff(components(first), components(second));
}

ovos::OvoValue PositionMC::to(ovos::OvoValue value) const {
    if (value.isNull()) return qaCreateDoubleMatrix(0, 0, qaREAL);
    return doubleArrayOf(components(*value.as<const Position>()));
}

ovos::OvoValue PositionMC::from(ovos::OvoValue array) const {
    if (array.isNull()) return nullptr;
    std::array<double, 4> elements;
    readFixedArray(array.as<const qaArray_tag>(), arrayForm, elements);
    return createFinitePosition(elements);
}

ovos::OvoValue PositionSC::to(ovos::OvoValue value) const {
    if (value.isNull()) return utStrdup("");
    return utStrdup(bracketedText(components(*value.as<const Position>())).c_str());
}

/// Text that cannot be read gives [0 0 0 0].
ovos::OvoValue PositionSC::from(ovos::OvoValue text) const {
    gui_objects::Point4d read;
    try {
        read = gui_objects::convert_from_string_utils::parse_1x4_double(text.as<const char>());
    } catch (const gui_objects::convert_from_string_utils::ParseException&) {
        return createPosition(0, 0, 0, 0);
    }
    return createFinitePosition(std::array{read.getX(), read.getY(), read.getZ(), read.getW()});
}

VY_DEFINE_DATA_TYPE(Position, createPosition(0, 0, 0, 0), .sizeInBits = 256,
                    .valueSizeInBytes = 32);
VY_DEFINE_REGISTRATION(Position, PositionJavaConverter);
VY_JAVA_TESTER(Position, new Position, PositionJavaConverter);

}  // namespace graphics::datatype
