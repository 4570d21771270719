#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

VY_KEYWORD_TYPE(FontAngle, /*default*/ Normal,
    (Normal, 0, "normal"), (Italic, 1, "italic"), (Oblique, 2, "oblique", hidden));

/// The visible rows come first; the default is the hidden "light".
VY_KEYWORD_TYPE(FontWeight, /*default*/ Light,
    (Normal, 1, "normal"), (Bold, 3, "bold"), (Light, 0, "light", hidden),
    (Demi, 2, "demi", hidden));

VY_KEYWORD_TYPE(HorizontalAlignment, /*default*/ Left,
    (Left, 0, "left"), (Center, 1, "center"), (Right, 2, "right"));

VY_KEYWORD_TYPE(VerticalAlignment, /*default*/ Baseline,
    (Baseline, 0, "baseline"), (Top, 1, "top"), (Cap, 2, "cap"), (Middle, 3, "middle"),
    (Bottom, 4, "bottom"));

VY_KEYWORD_TYPE(StringBinding, /*default*/ Copy,
    (Copy, 0, "copy"), (Slice, 1, "slice"), (Slice2d, 2, "slice2d"));

VY_KEYWORD_TYPE(TextInterpreter, /*default*/ None,
    (None, 0, "none"), (Tex, 1, "tex"), (Latex, 2, "latex"));

// clang-format on

}  // namespace graphics::datatype
