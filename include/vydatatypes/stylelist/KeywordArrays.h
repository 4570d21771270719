#pragma once

#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/stylelist/EnumVector.h"

VY_MESSAGE_KEY(NORVIX::datatypes::FontAngleArray, InvalidValue,
               "NORVIX:datatypes:FontAngleArray:InvalidValue", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::FontWeightArray, InvalidValue,
               "NORVIX:datatypes:FontWeightArray:InvalidValue", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::LineStyleArray, InvalidValue,
               "NORVIX:datatypes:LineStyleArray:InvalidValue", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::MarkerStyleArray, InvalidValue,
               "NORVIX:datatypes:MarkerStyleArray:InvalidValue", 0);

/// A type whose values are `EnumVector<Cfg>`, from its default keyword and its rows. It takes one
/// keyword as text, or a vector of them as a cell or string array.
#define VY_KEYWORD_ARRAY(Name, Cfg, Default, ...)                       \
    VY_STYLE(Name##Style, __VA_ARGS__);                                 \
    VY_KEYWORD_LIST_CONFIGURATION(Name, Cfg, Default, EnumVector<Cfg>); \
    VY_DATA_TYPE(Name, StyledDataType<EnumVector<Cfg>>);                \
    VY_CONVERSIONS(Name)

namespace graphics::datatype {

// clang-format off

VY_KEYWORD_ARRAY(FontAngleArray, FontAngleConfigure, /*default*/ Normal,
    (Normal, 0, "normal"), (Italic, 1, "italic"), (Oblique, 2, "oblique", hidden));

VY_KEYWORD_ARRAY(FontWeightArray, FontWeightConfigure, /*default*/ Normal,
    (Light, 0, "light", hidden), (Normal, 1, "normal"), (Demi, 2, "demi", hidden),
    (Bold, 3, "bold"));

VY_KEYWORD_ARRAY(LineStyleArray, LineStyleDefine, /*default*/ Solid,
    (Solid, 0, "-"), (Dashed, 1, "--"), (Dotted, 2, ":"), (Dashdot, 3, "-."), (None, 4, "none"));

VY_KEYWORD_ARRAY(MarkerStyleArray, MarkerStyleConfigure, /*default*/ Circle,
    (Plus, 0, "+"), (Circle, 1, "o"), (Asterisk, 2, "*"), (Point, 3, "."), (X, 4, "x"),
    (Square, 5, "square"), (Diamond, 6, "diamond"), (Triangle, 7, "v"), (Pyramid, 8, "^"),
    (Right, 9, ">"), (Left, 10, "<"), (Pentagram, 11, "pentagram"), (Hexagram, 12, "hexagram"),
    (Vbar, 13, "|"), (Hbar, 14, "_"), (None, 15, "none"));

// clang-format on

using LineStyleConfigure = LineStyleDefine;

}  // namespace graphics::datatype
