#pragma once

#include <string>

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/StyledValue.h"

VY_MESSAGE_KEY(component_NORVIX::catalog_datatypes, key_InvalidZLocationValue,
               "NORVIX:datatypes:InvalidZLocationValue", 0);

namespace graphics::datatype {

VY_STYLE(ZLocationStyle, (ZValue, -1, "zvalue", hidden), (ZMin, 0, "zmin"), (ZMax, 1, "zmax"));

/// A place on the z axis: a finite number, or one of its ends. Whatever is given a number that is
/// not finite raises InvalidFiniteValue.
class VYDATATYPES_API ZLocation : public StyledValue<ZLocationStyle, ZLocationStyle::kZValue>,
                                  public ZeroFilledAllocation {
public:
    ZLocation() = default;
    explicit ZLocation(double z) : ZLocation(ZLocationStyle::kZValue, z) {}
    /// The number is checked, but kept only with the style of a number.
    ZLocation(ZLocationStyle::value style, double z);

    bool operator==(const ZLocation& other) const { return equalsStyled(other, z_ == other.z_); }

    double getZValue() const { return z_; }
    /// Leaves the style as it is.
    void setZValue(double z);

    bool isZValue() const { return hasPayload(); }
    bool isZMin() const { return getStyle() == ZLocationStyle::kZMin; }
    bool isZMax() const { return getStyle() == ZLocationStyle::kZMax; }

    qaArray_tag* payloadToArray() const;
    std::string payloadToText() const;

private:
    static void checkZValue(double z);

    double z_ = 0;
};

VY_DATA_TYPE(ZLocation, StyledDataType<ZLocation>);
VY_CONVERSIONS(ZLocation);

}  // namespace graphics::datatype
