/*
 * Defines five colour values that differ in the keywords that may stand in for the colour and in
 * the errors they report. Components and alpha are kept in ColorBase and the style in StyledValue,
 * and equality and visibility are worked out from both. The text constructors go straight to
 * setColorFromString, so to them a keyword has to be given as a style value instead. The data
 * types at the end pair each class with the error that replaces whatever a comparison throws.
 */
#pragma once

#include <string>

#include "vydatatypes/color/StyledColor.h"

VY_MESSAGE_KEY(NORVIX::datatypes::RGBAColor, ValueMustBe3or4ElementVector,
               "NORVIX:datatypes:RGBAColor:ValueMustBe3or4ElementVector", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBAutoNoneColor, ParseError,
               "NORVIX:datatypes:RGBAutoNoneColor:ParseError", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBAutoNoneColor, AmbiguousName,
               "NORVIX:datatypes:RGBAutoNoneColor:AmbiguousName", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBAutoNoneColor, ValueMustBe3ElementVector,
               "NORVIX:datatypes:RGBAutoNoneColor:ValueMustBe3ElementVector", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBAColorDataType, isEqual,
               "NORVIX:datatypes:RGBAColorDataType:isEqual", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBAutoNoneColor, isEqual,
               "NORVIX:datatypes:RGBAutoNoneColor:isEqual", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBFlatNoneColor, ParseError,
               "NORVIX:datatypes:RGBFlatNoneColor:ParseError", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBInterpColor, ParseError,
               "NORVIX:datatypes:RGBInterpColor:ParseError", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBInterpNoneColor, ParseError,
               "NORVIX:datatypes:RGBInterpNoneColor:ParseError", 0);

// The single colours that a keyword may replace. Where a name is not found in text or the count
// of a host array is wrong, most report the errors of RGBAColor or RGBAutoNoneColor, and so do
// they for a fault while comparing.

namespace graphics::datatype {

// The numbers do not carry over between these styles: none is 0 here and 1 in the others that have
// it, and the colour is 1 or 2. Compare by the named values of the right style class.
VY_STYLE(RGBAColorStyle, (None, 0, "none", hidden), (Color, 1, "color", hidden));
VY_STYLE(RGBAutoNoneColorStyle, (Auto, 0, "auto"), (None, 1, "none"), (Color, 2, "color", hidden));
VY_STYLE(RGBFlatNoneColorStyle, (Flat, 0, "flat"), (None, 1, "none"), (Color, 2, "color", hidden));
// Without a none value, the test for it in StyledColor::isVisible is compiled out, so interp
// always counts as visible.
VY_STYLE(RGBInterpColorStyle, (Interp, 0, "interp"), (Color, 1, "color", hidden));
VY_STYLE(RGBInterpNoneColorStyle, (Interp, 0, "interp"), (None, 1, "none"),
         (Color, 2, "color", hidden));

/// A colour with its alpha, which host arrays may give as a fourth element, or "none".
class VYDATATYPES_API RGBAColor : public StyledColor<RGBAColorStyle, RGBAColorStyle::kColor> {
public:
    // Text such as "none" is looked up as a colour name here, not as the keyword; build that value
    // from RGBAColorStyle::kNone.
    VY_STYLED_COLOR_CONSTRUCTORS(RGBAColor);
    // Alpha is checked like the other three and counts in equality: (1, 0, 0, 1) and (1, 0, 0,
    // 0.5) differ.
    RGBAColor(double red, double green, double blue, double alpha)
        : StyledColor(red, green, blue, alpha) {}

    // Not the same as invisible: a colour with alpha 0 fails this test, yet isVisible is false for
    // it too.
    bool isNone() const { return getStyle() == RGBAColorStyle::kNone; }
};

class VYDATATYPES_API RGBAutoNoneColor
    : public StyledColor<RGBAutoNoneColorStyle, RGBAutoNoneColorStyle::kColor> {
public:
    VY_STYLED_COLOR_CONSTRUCTORS(RGBAutoNoneColor);
    // The alpha is fixed at 1, so a colour made this way is always visible; the three components
    // are still checked.
    RGBAutoNoneColor(double red, double green, double blue) : StyledColor(red, green, blue, 1) {}

    // An automatic colour holds no usable components, but isVisible is true for it, because only
    // none and zero alpha are ruled out.
    bool isAuto() const { return getStyle() == RGBAutoNoneColorStyle::kAuto; }
    bool isNone() const { return getStyle() == RGBAutoNoneColorStyle::kNone; }

protected:
    void handleParseError() const override;
};

class VYDATATYPES_API RGBFlatNoneColor
    : public StyledColor<RGBFlatNoneColorStyle, RGBFlatNoneColorStyle::kColor> {
public:
    VY_STYLED_COLOR_CONSTRUCTORS(RGBFlatNoneColor);
    RGBFlatNoneColor(double red, double green, double blue) : StyledColor(red, green, blue, 1) {}

    bool isNone() const { return getStyle() == RGBFlatNoneColorStyle::kNone; }

protected:
    // Only the parse error is overridden. A name that several colours share goes to ColorBase's
    // handler, which raises RGBAColor's AmbiguousName.
    void handleParseError() const override;
};

/// Host arrays of char or string of any size are read as text.
class VYDATATYPES_API RGBInterpColor
    : public StyledColor<RGBInterpColorStyle, RGBInterpColorStyle::kColor> {
public:
    VY_STYLED_COLOR_CONSTRUCTORS(RGBInterpColor);
    RGBInterpColor(double red, double green, double blue) : StyledColor(red, green, blue, 1) {}

protected:
    // Runs for the text constructor too, because setColorFromString is called in this class's own
    // constructor body, after the bases are complete.
    void handleParseError() const override;
};

/// Host arrays of char or string of any size are read as text.
class VYDATATYPES_API RGBInterpNoneColor
    : public StyledColor<RGBInterpNoneColorStyle, RGBInterpNoneColorStyle::kColor> {
public:
    VY_STYLED_COLOR_CONSTRUCTORS(RGBInterpNoneColor);
    RGBInterpNoneColor(double red, double green, double blue) : StyledColor(red, green, blue, 1) {}

    // Interp has no predicate of its own in this class; test getStyle against
    // RGBInterpNoneColorStyle::kInterp.
    bool isNone() const { return getStyle() == RGBInterpNoneColorStyle::kNone; }

protected:
    void handleParseError() const override;
};

VY_DATA_TYPE(RGBAColor,
             StyledColorDataType<RGBAColor, NORVIX::datatypes::RGBAColorDataType::isEqual>);
VY_DATA_TYPE(RGBAutoNoneColor,
             StyledColorDataType<RGBAutoNoneColor, NORVIX::datatypes::RGBAutoNoneColor::isEqual>);
// This type and the two interp types below share one comparison error, so the error alone does not
// tell which of them was being compared.
VY_DATA_TYPE(RGBFlatNoneColor,
             StyledColorDataType<RGBFlatNoneColor, NORVIX::datatypes::RGBAutoNoneColor::isEqual>);
VY_DATA_TYPE(RGBInterpColor,
             StyledColorDataType<RGBInterpColor, NORVIX::datatypes::RGBAutoNoneColor::isEqual>);
VY_DATA_TYPE(RGBInterpNoneColor,
             StyledColorDataType<RGBInterpNoneColor, NORVIX::datatypes::RGBAutoNoneColor::isEqual>);
VY_CONVERSIONS(RGBAColor);
VY_CONVERSIONS(RGBAutoNoneColor);
VY_CONVERSIONS(RGBFlatNoneColor);
VY_CONVERSIONS(RGBInterpColor);
VY_CONVERSIONS(RGBInterpNoneColor);

}  // namespace graphics::datatype
