#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

/// The line styles that users write.
VY_KEYWORD_TYPE(LineStyle, /*default*/ Solid,
    (Solid, 0, "-"), (Dashed, 1, "--"), (Dotted, 2, ":"), (Dashdot, 3, "-."), (None, 4, "none"));

/// The line styles of the graphics primitives, with the codes of `LineStyle`.
VY_KEYWORD_TYPE(PrimLineStyle, /*default*/ Solid,
    (Solid, 0, "solid"), (Dashed, 1, "dashed"), (Dotted, 2, "dotted"), (Dashdot, 3, "dashdot"),
    (None, 4, "none"));

/// The markers that users write.
VY_KEYWORD_TYPE(MarkerStyle, /*default*/ None,
    (Plus, 0, "+"), (Circle, 1, "o"), (Asterisk, 2, "*"), (Point, 3, "."), (X, 4, "x"),
    (Square, 5, "square"), (Diamond, 6, "diamond"), (Triangle, 7, "v"), (Pyramid, 8, "^"),
    (Right, 9, ">"), (Left, 10, "<"), (Pentagram, 11, "pentagram"), (Hexagram, 12, "hexagram"),
    (Vbar, 13, "|"), (Hbar, 14, "_"), (None, 15, "none"));

/// The markers of the graphics primitives, with the codes and predicates of `MarkerStyle`.
VY_KEYWORD_TYPE(PrimMarkerStyle, /*default*/ None,
    (Plus, 0, "plus"), (Circle, 1, "circle"), (Asterisk, 2, "asterisk"), (Point, 3, "point"),
    (X, 4, "x"), (Square, 5, "square"), (Diamond, 6, "diamond"), (Triangle, 7, "downtriangle"),
    (Pyramid, 8, "triangle"), (Right, 9, "righttriangle"), (Left, 10, "lefttriangle"),
    (Pentagram, 11, "pentagram"), (Hexagram, 12, "hexagram"), (Vbar, 13, "vbar"),
    (Hbar, 14, "hbar"), (None, 15, "none"));

VY_KEYWORD_TYPE(LineStyleCyclingMethod, /*default*/ Aftercolor,
    (Aftercolor, 0, "aftercolor"), (Beforecolor, 1, "beforecolor"), (Withcolor, 2, "withcolor"));

VY_KEYWORD_TYPE(WideLineRenderer, /*default*/ Software,
    (Software, 0, "software"), (Native, 1, "native"));

VY_KEYWORD_TYPE(LineJoin, /*default*/ Chamfer,
    (Chamfer, 0, "chamfer"), (Miter, 1, "miter"), (Round, 2, "round"));

VY_KEYWORD_TYPE(LineCap, /*default*/ None,
    (None, 0, "none"), (Square, 1, "square"), (Round, 2, "round", hidden));

VY_KEYWORD_TYPE(LineDetailReduction, /*default*/ Downsample,
    (Downsample, 0, "downsample"), (Plot, 1, "plot"));

// clang-format on

}  // namespace graphics::datatype
