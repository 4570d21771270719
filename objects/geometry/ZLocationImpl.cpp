#include "vydatatypes/geometry/ZLocation.h"

#include <cmath>

#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/core/TextArrays.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

using Invalid = component_NORVIX::catalog_datatypes::key_InvalidZLocationValue;

ZLocation fromText(const char* text) {
    if (const auto style = ZLocation::findStyle(text)) {
        if (*style == ZLocation::payloadStyle) throwError<Invalid>();
        return ZLocation(*style, 0);
    }
    const std::optional<double> z = readLeadingNumber(text);
    if (!z) throwError<Invalid>();
    return ZLocation(*z);
}

ZLocation fromArray(const qaArray_tag* array) {
    if (qaIsEmpty(array)) return ZLocation();
    if (const auto text = scalarTextOf(array)) return fromText(text->c_str());
    if (!qaIsScalar(array) || !qaIsNumericArrayType(array)) throwError<Invalid>();
    return ZLocation(qaGetScalar(array));
}

}  // namespace

ZLocation::ZLocation(ZLocationStyle::value style, double z)
    : StyledValue(style), z_(hasPayload() ? z : 0) {
    checkZValue(z);
}

void ZLocation::checkZValue(double z) {
    if (!std::isfinite(z)) throwInvalidFiniteValue();
}

void ZLocation::setZValue(double z) {
    checkZValue(z);
    z_ = z;
}

qaArray_tag* ZLocation::payloadToArray() const { return qaCreateDoubleScalar(z_); }
std::string ZLocation::payloadToText() const { return formatNumber(z_); }

ovos::OvoValue ZLocationMC::to(ovos::OvoValue value) const {
    qaArray_tag* array = styledToArray(value.as<const ZLocation>());
    return array ? array : qaCreateDoubleScalar(0);
}

ovos::OvoValue ZLocationMC::from(ovos::OvoValue array) const {
    return array.isNull() ? nullptr : new ZLocation(fromArray(array.as<const qaArray_tag>()));
}

ovos::OvoValue ZLocationSC::to(ovos::OvoValue value) const {
    return styledToText(value.as<const ZLocation>());
}

ovos::OvoValue ZLocationSC::from(ovos::OvoValue text) const {
    return text.isNull() ? nullptr : new ZLocation(fromText(text.as<const char>()));
}

VY_DEFINE_STYLE(ZLocationStyle);
VY_DEFINE_DATA_TYPE(ZLocation, new ZLocation, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(ZLocation, GenericJavaConverter<ZLocationMC>);

}  // namespace graphics::datatype
