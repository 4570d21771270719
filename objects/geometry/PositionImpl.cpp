#include "vydatatypes/geometry/Position.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/ComponentsJava.h"
#include "geometry/FixedErrors.h"
#include "geometry/FixedSize.h"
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

constexpr ComponentsForm<Position, 4> javaForm{
    .javaClass = {"com.quorvane.vy.types.VYRectangle"},
    .typeName = "Position",
    .numbers = components,
    .make = createFinitePosition,
};
using PositionJavaConverter = ComponentsJavaConverter<Position, 4, javaForm>;

/// A new value of the four numbers of a numeric array; null for null.
ovos::OvoValue PositionArrayReader(ovos::OvoValue array) {
    return readArrayValue<4>(array, arrayForm, createFinitePosition);
}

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
    return writeArrayValue<Position>(value, components);
}

ovos::OvoValue PositionMC::from(ovos::OvoValue array) const { return PositionArrayReader(array); }

ovos::OvoValue PositionSC::to(ovos::OvoValue value) const {
    return writeTextValue<Position>(value, components);
}

/// Text that cannot be read gives [0 0 0 0].
ovos::OvoValue PositionSC::from(ovos::OvoValue text) const {
    const auto read = readFourNumbers(text.as<const char>());
    return read ? createFinitePosition(*read) : createPosition(0, 0, 0, 0);
}

ovos::OvoValue PositionDataType::copy(ovos::OvoValue value) const {
    return value.isNull() ? createPosition(0, 0, 0, 0) : Base::copy(value);
}

VY_DEFINE_DATA_TYPE(Position, createPosition(0, 0, 0, 0), .sizeInBits = 256,
                    .valueSizeInBytes = 32);
VY_DEFINE_REGISTRATION(Position, PositionJavaConverter);
VY_JAVA_TESTER(Position, new Position, PositionJavaConverter);

}  // namespace graphics::datatype
