#include "frame/Fixtures.h"

using namespace vybench;

VY_BENCHMARKS {
    const Type markerStyle("MarkerStyle");
    compare("\"pentagram\" as text to a MarkerStyle, then destroyed",
            [=] { markerStyle.fromText("pentagram"); }, callocAndFree(),
            {.ratio = 3, .allocations = 1});
}
