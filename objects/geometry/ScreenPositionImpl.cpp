#include "vydatatypes/geometry/ScreenPosition.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/FixedSize.h"
#include "java/GenericJavaConverter.h"

VY_MESSAGE_KEY(NORVIX::datatypes::screenposition, InvalidDataType,
               "NORVIX:datatypes:screenposition:InvalidDataType", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::screenposition, InvalidFormat,
               "NORVIX:datatypes:screenposition:InvalidFormat", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::screenposition, InvalidWidthAndHeight,
               "NORVIX:datatypes:screenposition:InvalidWidthAndHeight", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::screenposition, NullDataPointer,
               "NORVIX:datatypes:screenposition:NullDataPointer", 0);
VY_MESSAGE_KEY(NORVIX::vy::PositionDataType, InvalidScreenPositionException,
               "NORVIX:vy:PositionDataType:InvalidScreenPositionException", 0);

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::screenposition;
constexpr Thrower invalid = hooked<NORVIX::vy::PositionDataType::InvalidScreenPositionException>;

constexpr FixedArrayForm arrayForm{
    .count = 4,
    .shape = FixedShape::rowOrColumn,
    .integerClassesOnly = true,
    .sizesFrom = 2,
    .wrongClass = hooked<keys::InvalidDataType>,
    .wrongShape = hooked<keys::InvalidFormat>,
    .noData = hooked<keys::NullDataPointer>,
    .negativeSize = hooked<keys::InvalidWidthAndHeight>,
};

std::array<std::int32_t, 4> components(const ScreenPosition& position) {
    return {position.getX(), position.getY(), position.getWidth(), position.getHeight()};
}

/// The numbers, truncated, and the far corner must all be 32-bit integers, and the corners must
/// not cross; else InvalidScreenPositionException.
ScreenPosition* createScreenPosition(std::span<const double, 4> numbers) {
    std::array<std::int64_t, 4> whole;
    for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = truncateToInt32(numbers[i], invalid);
    const std::int64_t right = whole[0] + whole[2], top = whole[1] + whole[3];
    const std::int32_t xMax = truncateToInt32(static_cast<double>(right), invalid);
    const std::int32_t yMax = truncateToInt32(static_cast<double>(top), invalid);
    try {
        return new ScreenPosition(gui_objects::Rectangle2i(
            static_cast<std::int32_t>(whole[0]), static_cast<std::int32_t>(whole[1]), xMax, yMax));
    } catch (const gui_objects::RectangleCrossedPointsException&) {
        throwError<NORVIX::vy::PositionDataType::InvalidScreenPositionException>();
    }
}

/// A new value of the four numbers of an integer array; null for null.
ovos::OvoValue ScreenPositionArrayReader(ovos::OvoValue array) {
    return readArrayValue<4>(array, arrayForm, createScreenPosition);
}

}  // namespace

ScreenPosition::ScreenPosition(const Position& position)
    : rectangle_(position.asRectangle2d().asRectangle2i()) {}

ScreenPosition::ScreenPosition(int x, int y, int width, int height)
    : rectangle_(x, y, static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + width),
                 static_cast<std::int32_t>(static_cast<std::uint32_t>(y) + height)) {}

ScreenPosition::operator Position() const { return Position(rectangle_.asRectangle2d()); }

/// Null goes out as null.
ovos::OvoValue ScreenPositionMC::to(ovos::OvoValue value) const {
    if (value.isNull()) return nullptr;
    const std::array<std::int32_t, 4> numbers = components(*value.as<const ScreenPosition>());
    qaArray_tag* array = qaCreateNumericMatrix(1, 4, qaINT32_CLASS, qaREAL);
    std::copy(numbers.begin(), numbers.end(), static_cast<std::int32_t*>(qaGetWritableData(array)));
    return array;
}

ovos::OvoValue ScreenPositionMC::from(ovos::OvoValue array) const {
    return ScreenPositionArrayReader(array);
}

ovos::OvoValue ScreenPositionSC::to(ovos::OvoValue value) const {
    return writeTextValue<ScreenPosition>(value, components);
}

/// Text that cannot be read gives [0 0 0 0].
ovos::OvoValue ScreenPositionSC::from(ovos::OvoValue text) const {
    const auto read = readFourNumbers(text.as<const char>());
    return read ? createScreenPosition(*read) : new ScreenPosition;
}

VY_DEFINE_DATA_TYPE(ScreenPosition, new ScreenPosition, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(ScreenPosition, GenericJavaConverter<ScreenPositionMC>);

}  // namespace graphics::datatype
