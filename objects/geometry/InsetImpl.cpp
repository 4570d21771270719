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
    if (value.isNull()) return qaCreateDoubleMatrix(0, 0, qaREAL);
    return doubleArrayOf(components(*value.as<const Inset2d>()));
}

ovos::OvoValue InsetMC::from(ovos::OvoValue array) const {
    if (array.isNull()) return nullptr;
    std::array<double, 4> elements;
    readFixedArray(array.as<const qaArray_tag>(), arrayForm, elements);
    return createInset(elements);
}

ovos::OvoValue InsetSC::to(ovos::OvoValue value) const {
    if (value.isNull()) return utStrdup("");
    return utStrdup(bracketedText(components(*value.as<const Inset2d>())).c_str());
}

/// Text that cannot be read gives the default inset.
ovos::OvoValue InsetSC::from(ovos::OvoValue text) const {
    gui_objects::Point4d read;
    try {
        read = gui_objects::convert_from_string_utils::parse_1x4_double(text.as<const char>());
    } catch (const gui_objects::convert_from_string_utils::ParseException&) {
        return new Inset2d;
    }
    return createInset(std::array{read.getX(), read.getY(), read.getZ(), read.getW()});
}

VY_DEFINE_DATA_TYPE(Inset, new Inset2d, .sizeInBits = 256, .valueSizeInBytes = 32);
VY_DEFINE_REGISTRATION(Inset, GenericJavaConverter<InsetMC>);

}  // namespace graphics::datatype
