/*
 * Holds turning a marker keyword and a line style keyword into values to three times one calloc
 * and free.
 */
#include "frame/Fixtures.h"

using namespace vybench;

VY_BENCHMARKS {
    compare("\"pentagram\" as text to a MarkerStyle, then destroyed",
            textToValue("MarkerStyle", "pentagram"), callocAndFree(),
            {.ratio = 3, .allocations = 1});
    compare("\"-.\" as text to a LineStyle, then destroyed", textToValue("LineStyle", "-."),
            callocAndFree(), {.ratio = 3, .allocations = 1});
}
