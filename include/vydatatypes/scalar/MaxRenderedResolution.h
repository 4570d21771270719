#pragma once

#include <cstdint>
#include <string>

#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/StyledValue.h"

VY_MESSAGE_KEY(NORVIX::datatypes::MaxRenderedResolutionDataType, InvalidValue,
               "NORVIX:datatypes:MaxRenderedResolutionDataType:InvalidValue", 0);

namespace graphics::datatype {

VY_STYLE(MaxRenderedResolutionStyle, (None, 0, "none"), (Numeric, 1, "numeric"));

/// The keyword "none", or a resolution of at least 1. Every refusal is InvalidValue.
class VYDATATYPES_API MaxRenderedResolution
    : public StyledValue<MaxRenderedResolutionStyle, MaxRenderedResolutionStyle::kNumeric> {
public:
    MaxRenderedResolution() : StyledValue(MaxRenderedResolutionStyle::kNone) {}
    explicit MaxRenderedResolution(unsigned int resolution);
    explicit MaxRenderedResolution(MaxRenderedResolutionStyle::value style) : StyledValue(style) {}
    /// An unknown keyword gives the default, without an error.
    explicit MaxRenderedResolution(const std::string& keyword);

    bool operator==(const MaxRenderedResolution& other) const {
        return equalsStyled(other, resolution_ == other.resolution_);
    }

    unsigned int getValue() const { return resolution_; }
    /// Leaves the style as it is.
    void setValue(unsigned int resolution);
    bool isNone() const { return getStyle() == MaxRenderedResolutionStyle::kNone; }
    bool isNumeric() const { return hasPayload(); }

    qaArray_tag* payloadToArray() const;
    std::string payloadToText() const;

private:
    static std::uint32_t checked(unsigned int resolution);

    std::uint32_t resolution_ = 1;
};

VY_DATA_TYPE(MaxRenderedResolution, StyledDataType<MaxRenderedResolution>);
VY_CONVERSIONS(MaxRenderedResolution);

}  // namespace graphics::datatype
