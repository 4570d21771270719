#include <array>

#include "vydatatypes/geometry/Boxes.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "geometry/FixedSize.h"
#include "java/GenericJavaConverter.h"

VY_MESSAGE_KEY(NORVIX::datatypes::BoundingVolumeDataType, ArrayClass,
               "NORVIX:datatypes:BoundingVolumeDataType:ArrayClass", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::BoundingVolumeDataType, ArrayNull,
               "NORVIX:datatypes:BoundingVolumeDataType:ArrayNull", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::BoundingVolumeDataType, ArrayShape,
               "NORVIX:datatypes:BoundingVolumeDataType:ArrayShape", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::BoundingVolumeDataType, InvalidWidth,
               "NORVIX:datatypes:BoundingVolumeDataType:InvalidWidth", 0);

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::BoundingVolumeDataType;
using gui_objects::BoundingVolume;
using gui_objects::Point3d;

constexpr FixedArrayForm arrayForm{
    .count = 6,
    .shape = FixedShape::matrix,
    .rows = 2,
    .wrongClass = hooked<keys::ArrayClass>,
    .wrongShape = hooked<keys::ArrayShape>,
    .noData = hooked<keys::ArrayNull>,
};

/// In storage order: xmin, xmax, ymin, ymax, zmin, zmax.
std::array<double, 6> elementsOf(const BoundingVolume& box) {
    return {box.getXMin(), box.getXMax(), box.getYMin(),
            box.getYMax(), box.getZMin(), box.getZMax()};
}

}  // namespace

ovos::OvoValue BoundingVolumeMC::to(ovos::OvoValue value) const {
    return writeArrayValue<BoundingVolume>(value, elementsOf, 2);
}

/// A minimum above its maximum raises InvalidWidth; NaN passes.
ovos::OvoValue BoundingVolumeMC::from(ovos::OvoValue array) const {
    return readArrayValue<6>(array, arrayForm, [](std::span<const double, 6> e) {
        if (e[0] > e[1] || e[2] > e[3] || e[4] > e[5]) throwError<keys::InvalidWidth>();
        return new BoundingVolume(Point3d(e[0], e[2], e[4]), Point3d(e[1], e[3], e[5]));
    });
}

ovos::OvoValue BoundingVolumeSC::to(ovos::OvoValue value) const {
    if (value.isNull()) return utStrdup("");
    const BoundingVolume& box = *value.as<const BoundingVolume>();
    const std::string minimum =
        bracketedText(std::array{box.getXMin(), box.getYMin(), box.getZMin()});
    const std::string maximum =
        bracketedText(std::array{box.getXMax(), box.getYMax(), box.getZMax()});
    const std::string text = "[ " + minimum.substr(1, minimum.size() - 2) + " ; " +
                             maximum.substr(1, maximum.size() - 2) + " ]";
    return utStrdup(text.c_str());
}

/// Text that cannot be read gives the default box.
ovos::OvoValue BoundingVolumeSC::from(ovos::OvoValue text) const {
    try {
        return new BoundingVolume(
            gui_objects::convert_from_string_utils::parse_2x3_double(text.as<const char>()));
    } catch (const gui_objects::convert_from_string_utils::ParseException&) {
        return new BoundingVolume;
    }
}

VY_DEFINE_DATA_TYPE(BoundingVolume, new BoundingVolume, .sizeInBits = 448, .valueSizeInBytes = 56);
VY_DEFINE_REGISTRATION(BoundingVolume, GenericJavaConverter<BoundingVolumeMC>);

}  // namespace graphics::datatype
