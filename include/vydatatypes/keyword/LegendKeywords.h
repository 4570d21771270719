#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

/// The sides and corners, inside and then outside the axes, where both kinds of legend may stand.
#define VY_LEGEND_PLACES \
    (North, 0, "north"), (South, 1, "south"), (East, 2, "east"), (West, 3, "west"), \
    (Northeast, 4, "northeast"), (Northwest, 5, "northwest"), (Southeast, 6, "southeast"), \
    (Southwest, 7, "southwest"), (Northoutside, 8, "northoutside"), \
    (Southoutside, 9, "southoutside"), (Eastoutside, 10, "eastoutside"), \
    (Westoutside, 11, "westoutside"), (Northeastoutside, 12, "northeastoutside"), \
    (Northwestoutside, 13, "northwestoutside"), (Southeastoutside, 14, "southeastoutside"), \
    (Southwestoutside, 15, "southwestoutside")

VY_KEYWORD_TYPE(LegendDisplayType, /*default*/ On,
    (On, 0, "on"), (Off, 1, "off"), (Children, 2, "children"));

VY_KEYWORD_TYPE(LegendLocationType, /*default*/ North,
    VY_LEGEND_PLACES, (Best, 16, "best"), (Bestoutside, 17, "bestoutside"), (None, 18, "none"),
    (Layout, 19, "layout"));

/// The corners come before the sides.
VY_KEYWORD_TYPE(LegendInsideLocationType, /*default*/ Southeast,
    (Southeast, 0, "southeast"), (Southwest, 1, "southwest"), (South, 2, "south"),
    (Northeast, 3, "northeast"), (Northwest, 4, "northwest"), (North, 5, "north"),
    (East, 6, "east"), (West, 7, "west"));

VY_KEYWORD_TYPE(BubbleLegendLocationType, /*default*/ North,
    VY_LEGEND_PLACES, (None, 16, "none"), (Layout, 17, "layout"));

/// No corners.
VY_KEYWORD_TYPE(ColorbarLocationType, /*default*/ North,
    (North, 0, "north"), (South, 1, "south"), (East, 2, "east"), (West, 3, "west"),
    (Northoutside, 4, "northoutside"), (Southoutside, 5, "southoutside"),
    (Eastoutside, 6, "eastoutside"), (Westoutside, 7, "westoutside"), (Manual, 8, "manual"),
    (Layout, 9, "layout"));

#undef VY_LEGEND_PLACES

// clang-format on

}  // namespace graphics::datatype
