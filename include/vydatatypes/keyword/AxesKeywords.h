#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

VY_KEYWORD_TYPE(TickDir, /*default*/ In,
    (In, 0, "in"), (Out, 1, "out"), (Both, 2, "both"), (None, 3, "none"));

VY_KEYWORD_TYPE(AxisDirection, /*default*/ Normal,
    (Normal, 0, "normal"), (Reverse, 1, "reverse"));

VY_KEYWORD_TYPE(ClippingStyle, /*default*/ Rectangle,
    (Rectangle, 0, "rectangle"), (3dbox, 1, "3dbox"));

VY_KEYWORD_TYPE(AxisScale, /*default*/ Linear,
    (Linear, 0, "linear"), (Log, 1, "log"));

VY_KEYWORD_TYPE(AxisTopBottom, /*default*/ Bottom,
    (Bottom, 0, "bottom"), (Top, 1, "top"));

VY_KEYWORD_TYPE(AxisXLocation, /*default*/ Bottom,
    (Bottom, 0, "bottom"), (Top, 1, "top"), (Origin, 2, "origin"));

VY_KEYWORD_TYPE(AxisYLocation, /*default*/ Left,
    (Left, 0, "left"), (Right, 1, "right"), (Origin, 2, "origin"));

VY_KEYWORD_TYPE(Projection, /*default*/ Orthographic,
    (Orthographic, 0, "orthographic"), (Perspective, 1, "perspective"));

VY_KEYWORD_TYPE(AxesBox, /*default*/ Full,
    (Full, 0, "full"), (Back, 1, "back"));

VY_KEYWORD_TYPE(StretchToFill, /*default*/ All,
    (All, 0, "all"), (Horizontal, 1, "horizontal"), (Vertical, 2, "vertical"));

VY_KEYWORD_TYPE(AngleUnits, /*default*/ Degrees,
    (Degrees, 0, "degrees"), (Radians, 1, "radians"));

VY_KEYWORD_TYPE(ClockDirection, /*default*/ Counterclockwise,
    (Counterclockwise, 0, "counterclockwise"), (Clockwise, 1, "clockwise"));

/// The sides in another order than `AxisXLocation` and `AxisYLocation` give them.
VY_KEYWORD_TYPE(AnyLocation, /*default*/ Right,
    (Right, 0, "right"), (Top, 1, "top"), (Left, 2, "left"), (Bottom, 3, "bottom"));

VY_KEYWORD_TYPE(GridMajorMinor, /*default*/ Major,
    (Major, 0, "major"), (Majorandminor, 1, "majorandminor"), (Minor, 2, "minor"));

VY_KEYWORD_TYPE(LimitSpec, /*default*/ Tickaligned,
    (Tickaligned, 0, "tickaligned"), (Tight, 1, "tight"), (Padded, 2, "padded"),
    (Stretch, 3, "stretch", hidden));

VY_KEYWORD_TYPE(GeographicAxesMapLayout, /*default*/ Normal,
    (Normal, 0, "normal"), (Maximized, 1, "maximized"),
    (Cartographic, 2, "cartographic", hidden));

/// The keywords of `GeographicAxesMapLayout` in another order, with another one hidden.
VY_KEYWORD_TYPE(MapAxesMapLayout, /*default*/ Normal,
    (Normal, 0, "normal"), (Cartographic, 1, "cartographic"),
    (Maximized, 2, "maximized", hidden));

// clang-format on

}  // namespace graphics::datatype
