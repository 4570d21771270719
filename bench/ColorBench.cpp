/*
 * Holds turning a colour name and a hex code into an RGBColor to four times one calloc and free.
 */
#include "frame/Fixtures.h"

using namespace vybench;

VY_BENCHMARKS {
    compare("\"magenta\" as text to an RGBColor, then destroyed",
            textToValue("RGBColor", "magenta"), callocAndFree(), {.ratio = 4, .allocations = 1});
    compare("\"#ff8000\" as text to an RGBColor, then destroyed",
            textToValue("RGBColor", "#ff8000"), callocAndFree(), {.ratio = 4, .allocations = 1});
}
