#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

VY_KEYWORD_TYPE(Padding, /*default*/ Loose,
    (Loose, 0, "loose"), (Compact, 2, "compact"), (Tight, 3, "tight"),
    (Normal, 1, "normal", hidden), (None, 4, "none", hidden),
    (Normalized, 5, "normalized", hidden));

/// As `Padding`, but with "none" offered.
VY_KEYWORD_TYPE(TileSpacing, /*default*/ Loose,
    (Loose, 0, "loose"), (Compact, 2, "compact"), (Tight, 3, "tight"), (None, 4, "none"),
    (Normal, 1, "normal", hidden));

VY_KEYWORD_TYPE(TileArrangement, /*default*/ Flow,
    (Flow, 0, "flow"), (Fixed, 1, "fixed"), (Horizontal, 2, "horizontal"),
    (Vertical, 3, "vertical"));

VY_KEYWORD_TYPE(TileIndexing, /*default*/ Rowmajor,
    (Rowmajor, 0, "rowmajor"), (Columnmajor, 1, "columnmajor"));

// clang-format on

}  // namespace graphics::datatype
