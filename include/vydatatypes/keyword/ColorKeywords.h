#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

VY_KEYWORD_TYPE(DataBinding, /*default*/ None,
    (None, 0, "none"), (Object, 1, "object"), (Discrete, 2, "discrete"),
    (Interpolated, 3, "interpolated"));

/// The colour filters write the codes 1 and 2.
VY_KEYWORD_TYPE(ColorType, /*default*/ Colormapped,
    (Colormapped, 0, "colormapped"), (Truecolor, 1, "truecolor"),
    (Truecoloralpha, 2, "truecoloralpha"), (Texturemapped, 3, "texturemapped"));

VY_KEYWORD_TYPE(AlphaDataMapping, /*default*/ None,
    (None, 0, "none"), (Scaled, 1, "scaled"), (Direct, 2, "direct"));

VY_KEYWORD_TYPE(CDataMapping, /*default*/ Scaled,
    (Scaled, 0, "scaled"), (Direct, 1, "direct"));

VY_KEYWORD_TYPE(ColorbarCDataMapping, /*default*/ Scaled,
    (None, 0, "none"), (Scaled, 1, "scaled"), (Direct, 2, "direct"),
    (Direct0based, 3, "direct0based"));

// clang-format on

}  // namespace graphics::datatype
