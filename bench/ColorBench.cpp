#include "frame/Fixtures.h"

using namespace vybench;

VY_BENCHMARKS {
    const Type rgbColor("RGBColor");
    compare("\"magenta\" as text to an RGBColor, then destroyed",
            [=] { rgbColor.fromText("magenta"); }, callocAndFree(), {.ratio = 4, .allocations = 1});
    compare("\"#ff8000\" as text to an RGBColor, then destroyed",
            [=] { rgbColor.fromText("#ff8000"); }, callocAndFree(), {.ratio = 4, .allocations = 1});
}
