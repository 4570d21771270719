/*
 * Gives markers, meshes and patches colour values that hold either four checked components or a
 * keyword. The classes take their state and equality from StyledColor: the style says whether the
 * components count, and the predicates compare that style and nothing else. Text that
 * setColorFromString cannot read as a colour reaches the handleParseError override of the class
 * being built. The data types at the end wrap comparison, so that whatever it throws comes out as
 * one isEqual error.
 */
#pragma once

#include "vydatatypes/color/StyledColor.h"

VY_MESSAGE_KEY(NORVIX::datatypes::MarkerColor, AmbiguousName,
               "NORVIX:datatypes:MarkerColor:AmbiguousName", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::MarkerColor, ParseError,
               "NORVIX:datatypes:MarkerColor:ParseError", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::MarkerColor, ValueMustBe3ElementVector,
               "NORVIX:datatypes:MarkerColor:ValueMustBe3ElementVector", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::MeshColor, AmbiguousName,
               "NORVIX:datatypes:MeshColor:AmbiguousName", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::MeshColor, ParseError, "NORVIX:datatypes:MeshColor:ParseError",
               0);
VY_MESSAGE_KEY(NORVIX::datatypes::MeshColor, ValueMustBe3ElementVector,
               "NORVIX:datatypes:MeshColor:ValueMustBe3ElementVector", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::MarkerColorDataType, isEqual,
               "NORVIX:datatypes:MarkerColorDataType:isEqual", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::MeshColorDataType, isEqual,
               "NORVIX:datatypes:MeshColorDataType:isEqual", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::PatchColor, ParseError, "NORVIX:datatypes:PatchColor:ParseError",
               0);

// The colours of markers, meshes and patches: a colour, whose style is -1, or a keyword numbered
// from 0. Text is read keyword first by every constructor from text. PatchColor reports
// MeshColor's errors but for its parse error.

namespace graphics::datatype {

// Keywords are numbered separately for each style: 2 is auto here but interp for meshes and
// patches. A raw number therefore means nothing without its style class.
VY_STYLE(MarkerColorStyle, (Color, -1, "color", hidden), (None, 0, "none"), (Flat, 1, "flat"),
         (Auto, 2, "auto"));
VY_STYLE(MeshColorStyle, (Color, -1, "color", hidden), (None, 0, "none"), (Flat, 1, "flat"),
         (Interp, 2, "interp"), (Texturemap, 3, "texturemap"));
VY_STYLE(PatchColorStyle, (Color, -1, "color", hidden), (None, 0, "none"), (Flat, 1, "flat"),
         (Interp, 2, "interp"));

class VYDATATYPES_API MarkerColor : public StyledColor<MarkerColorStyle, MarkerColorStyle::kColor> {
public:
    MarkerColor() = default;
    // ColorBase checks all four components before it stores any, so a red of 1.5 raises
    // BadColorValue and no object is made.
    MarkerColor(double red, double green, double blue, double alpha)
        : StyledColor(red, green, blue, alpha) {}
    // The components stay at ColorBase's defaults, black with alpha 1. Equality ignores them while
    // the style is a keyword.
    explicit MarkerColor(MarkerColorStyle::value style) : StyledColor(style) {}
    explicit MarkerColor(const char* text);

    // Looks at the style alone: a colour with alpha 0 is not none, although isVisible is false for
    // both.
    bool isNone() const { return getStyle() == MarkerColorStyle::kNone; }
    bool isFlat() const { return getStyle() == MarkerColorStyle::kFlat; }
    bool isAuto() const { return getStyle() == MarkerColorStyle::kAuto; }

protected:
    // Reached by a virtual call when text fits no colour form. An override must raise, since the
    // base promises that this handler never returns.
    void handleParseError() const override;
};

class VYDATATYPES_API MeshColor : public StyledColor<MeshColorStyle, MeshColorStyle::kColor> {
public:
    MeshColor() = default;
    MeshColor(double red, double green, double blue, double alpha)
        : StyledColor(red, green, blue, alpha) {}
    explicit MeshColor(const MeshColorStyle::value& style) : StyledColor(style) {}
    explicit MeshColor(const char* text);

    bool isNone() const { return getStyle() == MeshColorStyle::kNone; }
    bool isFlat() const { return getStyle() == MeshColorStyle::kFlat; }
    bool isInterp() const { return getStyle() == MeshColorStyle::kInterp; }
    // Patches have no such keyword, so style 3 has no counterpart in PatchColorStyle.
    bool isTexturemap() const { return getStyle() == MeshColorStyle::kTexturemap; }

protected:
    void handleParseError() const override;
};

/// Host arrays of char or string of any size are read as text.
class VYDATATYPES_API PatchColor : public StyledColor<PatchColorStyle, PatchColorStyle::kColor> {
public:
    PatchColor() = default;
    PatchColor(double red, double green, double blue, double alpha)
        : StyledColor(red, green, blue, alpha) {}
    // No constructor declared here takes a style, so a keyword has to be given as its text.
    explicit PatchColor(const char* text);

    bool isNone() const { return getStyle() == PatchColorStyle::kNone; }
    bool isFlat() const { return getStyle() == PatchColorStyle::kFlat; }
    bool isInterp() const { return getStyle() == PatchColorStyle::kInterp; }

protected:
    void handleParseError() const override;
};

// StyledColorDataType catches every exception from the comparison and throws the key named here
// instead, so the caller does not see the first cause.
VY_DATA_TYPE(MarkerColor,
             StyledColorDataType<MarkerColor, NORVIX::datatypes::MarkerColorDataType::isEqual>);
VY_DATA_TYPE(MeshColor,
             StyledColorDataType<MeshColor, NORVIX::datatypes::MeshColorDataType::isEqual>);
VY_DATA_TYPE(PatchColor,
             StyledColorDataType<PatchColor, NORVIX::datatypes::MeshColorDataType::isEqual>);
VY_CONVERSIONS(MarkerColor);
VY_CONVERSIONS(MeshColor);
VY_CONVERSIONS(PatchColor);

}  // namespace graphics::datatype
