#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

VY_KEYWORD_TYPE(LineStyle, /*default*/ Solid,
    (Solid, 0, "-"), (Dashed, 1, "--"), (Dotted, 2, ":"), (Dashdot, 3, "-."), (None, 4, "none"));

VY_KEYWORD_TYPE(MarkerStyle, /*default*/ None,
    (Plus, 0, "+"), (Circle, 1, "o"), (Asterisk, 2, "*"), (Point, 3, "."), (X, 4, "x"),
    (Square, 5, "square"), (Diamond, 6, "diamond"), (Triangle, 7, "v"), (Pyramid, 8, "^"),
    (Right, 9, ">"), (Left, 10, "<"), (Pentagram, 11, "pentagram"), (Hexagram, 12, "hexagram"),
    (Vbar, 13, "|"), (Hbar, 14, "_"), (None, 15, "none"));

VY_KEYWORD_TYPE(RenderEngineType, /*default*/ Painters,
    (Painters, 1, "painters"), (Opengl, 3, "opengl"), (Zbuffer, 2, "zbuffer", hidden));

// clang-format on

}  // namespace graphics::datatype
