#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

/// The conversions between units rely on these codes, which are not in the order of the rows.
VY_KEYWORD_TYPE(Units, /*default*/ Inches,
    (Inches, 0, "inches"), (Centimeters, 1, "centimeters"), (Characters, 5, "characters"),
    (Normalized, 2, "normalized"), (Points, 3, "points"), (Pixels, 4, "pixels"),
    (Devicepixels, 6, "devicepixels", hidden));

VY_KEYWORD_TYPE(UnitsWithData, /*default*/ Inches,
    (Inches, 0, "inches"), (Centimeters, 1, "centimeters"), (Characters, 2, "characters"),
    (Normalized, 3, "normalized"), (Points, 4, "points"), (Pixels, 5, "pixels"),
    (Data, 6, "data"), (Devicepixels, 7, "devicepixels", hidden));

VY_KEYWORD_TYPE(PaperUnits, /*default*/ Inches,
    (Inches, 0, "inches"), (Centimeters, 1, "centimeters"), (Normalized, 2, "normalized"),
    (Points, 3, "points"));

VY_KEYWORD_TYPE(FontUnits, /*default*/ Inches,
    (Inches, 0, "inches"), (Centimeters, 1, "centimeters"), (Normalized, 2, "normalized"),
    (Points, 3, "points"), (Pixels, 4, "pixels"), (Devicepixels, 5, "devicepixels", hidden));

// clang-format on

}  // namespace graphics::datatype
