#include "vydatatypes/geometry/Inset.h"

#include <array>

#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/FixedErrors.h"
#include "geometry/FixedSize.h"
#include "java/GenericJavaConverter.h"

VY_MESSAGE_KEY(NORVIX::datatypes::InsetDataType, ArrayNull,
               "NORVIX:datatypes:InsetDataType:ArrayNull", 0);
VY_MESSAGE_KEY(NORVIX::InsetDataType, InvalidInsetException,
               "NORVIX:InsetDataType:InvalidInsetException", 0);

namespace graphics::datatype {
namespace {

namespace rect = NORVIX::vy::dt_conv::Matrix_to_norvixRect;
using gui_objects::Inset2d;

constexpr FixedArrayForm arrayForm{
    .count = 4,
    .shape = FixedShape::row,
    .wrongClass = hooked<rect::ExpectedNumeric>,
    .wrongShape = hooked<rect::Expected4ElementVector>,
    .noData = hooked<NORVIX::datatypes::InsetDataType::ArrayNull>,
};

std::array<double, 4> components(const Inset2d& inset) {
    return {inset.getXMin(), inset.getYMin(), inset.getXMax(), inset.getYMax()};
}

/// Margins that the host refuses raise InvalidInsetException.
Inset2d* createInset(std::span<const double, 4> margins) {
    try {
        return new Inset2d(margins[0], margins[1], margins[2], margins[3]);
    } catch (const gui_objects::InvalidInsetException&) {
        throwError<NORVIX::InsetDataType::InvalidInsetException>();
    }
}

}  // namespace

bool equalWithinRoundoffError(const Inset2d& first, const Inset2d& second) {
    return equalWithinRoundoff(components(first), components(second));
}

ovos::OvoValue InsetMC::to(ovos::OvoValue value) const {
    return writeArrayValue<Inset2d>(value, components);
}

ovos::OvoValue InsetMC::from(ovos::OvoValue array) const {
    return readArrayValue<4>(array, arrayForm, createInset);
}

ovos::OvoValue InsetSC::to(ovos::OvoValue value) const {
    return writeTextValue<Inset2d>(value, components);
}

/// Text that cannot be read gives the default inset.
ovos::OvoValue InsetSC::from(ovos::OvoValue text) const {
    const auto read = readFourNumbers(text.as<const char>());
    return read ? createInset(*read) : new Inset2d;
}

VY_DEFINE_DATA_TYPE(Inset, new Inset2d, .sizeInBits = 256, .valueSizeInBytes = 32);
VY_DEFINE_REGISTRATION(Inset, GenericJavaConverter<InsetMC>);

}  // namespace graphics::datatype
