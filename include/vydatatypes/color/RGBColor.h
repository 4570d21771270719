/*
 * Defines a colour that no keyword can replace, since its style has a single value. Comparison and
 * conversion come from the shared styled-colour code, while the errors are its own.
 */
#pragma once

#include <string>

#include "vydatatypes/color/StyledColor.h"

VY_MESSAGE_KEY(NORVIX::datatypes::RGBColor, ParseError, "NORVIX:datatypes:RGBColor:ParseError", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBColor, AmbiguousName,
               "NORVIX:datatypes:RGBColor:AmbiguousName", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBColor, ValueMustBe3ElementVector,
               "NORVIX:datatypes:RGBColor:ValueMustBe3ElementVector", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBColor, isEqual, "NORVIX:datatypes:RGBColor:isEqual", 0);

namespace graphics::datatype {

VY_STYLE(RGBColorStyle, (Color, 0, "color", hidden));

/// A colour, opaque unless it was read from four numbers. Host arrays give three components.
class VYDATATYPES_API RGBColor : public StyledColor<RGBColorStyle, RGBColorStyle::kColor> {
public:
    VY_STYLED_COLOR_CONSTRUCTORS(RGBColor);
    RGBColor(double red, double green, double blue) : StyledColor(red, green, blue, 1) {}

protected:
    // The text constructor calls setColorFromString in its own body, when the object is already an
    // RGBColor, so these overrides run. Called from a base constructor, it would reach ColorBase's
    // handlers.
    void handleParseError() const override;
    void handleAmbiguousNameError() const override;
};

VY_DATA_TYPE(RGBColor, StyledColorDataType<RGBColor, NORVIX::datatypes::RGBColor::isEqual>);
VY_CONVERSIONS(RGBColor);

}  // namespace graphics::datatype
