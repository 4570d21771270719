/*
 * Declares the keyword types behind chart options, each entry pairing a name with a numeric code
 * and the text users write. In these types the codes run from 0 without gaps and the default holds
 * code 0. Entries marked hidden stay out of the keyword list that error messages show.
 */
#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

VY_KEYWORD_TYPE(CategoryOrder, /*default*/ Ascend,
    (Ascend, 0, "ascend"), (Descend, 1, "descend"), (Data, 2, "data"),
    (Manual, 3, "manual", hidden));

VY_KEYWORD_TYPE(DensityDirection, /*default*/ Both,
    (Both, 0, "both"), (Positive, 1, "positive"), (Negative, 2, "negative"));

VY_KEYWORD_TYPE(DensityScale, /*default*/ Area,
    (Area, 0, "area"), (Width, 1, "width"), (Count, 2, "count"));

// Codes 0 to 3 match HistogramBinMethod, but "manual" is 4 here and 16 there, so convert between
// the two by name.
VY_KEYWORD_TYPE(Histogram2BinMethod, /*default*/ Auto,
    (Auto, 0, "auto"), (Scott, 1, "scott"), (Fd, 2, "fd"), (Integers, 3, "integers"),
    (Manual, 4, "manual", hidden));

VY_KEYWORD_TYPE(Histogram2Style, /*default*/ Bar3,
    (Bar3, 0, "bar3"), (Tile, 1, "tile"));

/// The units of time, from the longest to the shortest, are hidden.
VY_KEYWORD_TYPE(HistogramBinMethod, /*default*/ Auto,
    (Auto, 0, "auto"), (Scott, 1, "scott"), (Fd, 2, "fd"), (Integers, 3, "integers"),
    (Sturges, 4, "sturges"), (Sqrt, 5, "sqrt"), (Century, 6, "century", hidden),
    (Decade, 7, "decade", hidden), (Year, 8, "year", hidden), (Quarter, 9, "quarter", hidden),
    (Month, 10, "month", hidden), (Week, 11, "week", hidden), (Day, 12, "day", hidden),
    (Hour, 13, "hour", hidden), (Minute, 14, "minute", hidden), (Second, 15, "second", hidden),
    (Manual, 16, "manual", hidden));

// "count" is 0 here but 2 in DensityScale.
VY_KEYWORD_TYPE(HistogramNorm, /*default*/ Count,
    (Count, 0, "count"), (Countdensity, 1, "countdensity"), (Cumcount, 2, "cumcount"),
    (Probability, 3, "probability"), (Percentage, 4, "percentage"), (Pdf, 5, "pdf"),
    (Cdf, 6, "cdf"));

VY_KEYWORD_TYPE(HistogramStyle, /*default*/ Bar,
    (Bar, 0, "bar"), (Stairs, 1, "stairs"));

VY_KEYWORD_TYPE(HorizontalVertical, /*default*/ Vertical,
    (Vertical, 0, "vertical"), (Horizontal, 1, "horizontal"));

// The codes are not bit flags: name (0) combined with data (1) would give 1, while "namedata" is
// 3.
VY_KEYWORD_TYPE(PieChartLabelStyle, /*default*/ Name,
    (Name, 0, "name"), (Data, 1, "data"), (Percent, 2, "percent"), (Namedata, 3, "namedata"),
    (Namepercent, 4, "namepercent"), (None, 5, "none"));

// clang-format on

}  // namespace graphics::datatype
