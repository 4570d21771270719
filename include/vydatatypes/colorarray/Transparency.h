#pragma once

#include <string>

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/core/StyledValue.h"

VY_MESSAGE_KEY(NORVIX::vy::dt_conv::Matrix_to_Real, ExpectedScalar,
               "NORVIX:vy:dt_conv:Matrix_to_Real:ExpectedScalar", 0);
VY_MESSAGE_KEY(NORVIX::vy::dt_conv::Matrix_to_Real, ValueOutsideRange,
               "NORVIX:vy:dt_conv:Matrix_to_Real:ValueOutsideRange", 0);

namespace graphics::datatype {

VY_STYLE(MarkerAlphaStyle, (Alpha, -1, "alpha", hidden), (Flat, 0, "flat"));
VY_STYLE(MeshAlphaStyle, (Alpha, -1, "alpha", hidden), (Flat, 0, "flat"), (Interp, 1, "interp"),
         (Texturemap, 2, "texturemap"));

/// Whether a transparency may be this number: finite, from 0 to 1.
VYDATATYPES_API bool isTransparency(double alpha);

/// A transparency from 0 to 1, or a keyword in its place. `RangeError` is raised for any other
/// number; a keyword keeps the number it was given but never shows it.
template <class StyleClass, class RangeError>
class TransparencyValue : public StyledValue<StyleClass, StyleClass::kAlpha>,
                          public ZeroFilledAllocation {
    using Styled = StyledValue<StyleClass, StyleClass::kAlpha>;

public:
    using Code = typename Styled::Code;

    TransparencyValue() = default;
    explicit TransparencyValue(double alpha) : TransparencyValue(StyleClass::kAlpha, alpha) {}
    /// The number is checked whatever the style; the style is not.
    TransparencyValue(Code style, double alpha) : Styled(style), alpha_(checkAlpha(alpha)) {}

    bool operator==(const TransparencyValue& other) const {
        return this->equalsStyled(other, alpha_ == other.alpha_);
    }

    double getAlpha() const { return alpha_; }
    /// Leaves the style as it is; a refused number changes nothing.
    void setAlpha(double alpha) { alpha_ = checkAlpha(alpha); }

    bool isAlpha() const { return this->hasPayload(); }
    bool isFlat() const { return this->getStyle() == StyleClass::kFlat; }

    qaArray_tag* payloadToArray() const { return qaCreateDoubleScalar(alpha_); }
    std::string payloadToText() const { return formatNumber(alpha_); }

private:
    static double checkAlpha(double alpha) {
        if (!isTransparency(alpha)) throwError<RangeError>();
        return alpha;
    }

    double alpha_ = 1;
};

/// The transparency of markers: a number or "flat".
class VYDATATYPES_API MarkerAlpha
    : public TransparencyValue<MarkerAlphaStyle,
                               component_NORVIX::catalog_datatypes::key_OutsideRangeNaN0to1> {
public:
    using TransparencyValue::TransparencyValue;
};

/// The transparency of faces and edges: a number, "flat", "interp" or "texturemap".
class VYDATATYPES_API MeshAlpha
    : public TransparencyValue<MeshAlphaStyle,
                               NORVIX::vy::dt_conv::Matrix_to_Real::ValueOutsideRange> {
public:
    using TransparencyValue::TransparencyValue;

    bool isInterp() const { return getStyle() == MeshAlphaStyle::kInterp; }
    bool isTexturemap() const { return getStyle() == MeshAlphaStyle::kTexturemap; }
};

VY_DATA_TYPE(MarkerAlpha, StyledDataType<MarkerAlpha>);
VY_CONVERSIONS(MarkerAlpha);
VY_DATA_TYPE(MeshAlpha, StyledDataType<MeshAlpha>);
VY_CONVERSIONS(MeshAlpha);

}  // namespace graphics::datatype
