/*
 * Times a scalar array becoming a ZeroToOne, which may allocate once, and an on/off value being
 * copied and destroyed, which may not allocate.
 */
#include "vyhost/objects/Conversion.h"

#include "frame/Fixtures.h"

using namespace vybench;

VY_BENCHMARKS {
    compare("a double scalar array to a ZeroToOne, then destroyed",
            arrayToValue("ZeroToOne", share(qaCreateDoubleScalar(0.5))), callocAndFree(),
            {.ratio = 2, .allocations = 1});

    const Type onOff("on_off");
    compare("store, copy and destroy an on/off value",
            [=] {
                const ovos::OwnedValue value(onOff.type,
                                             onOff.type->copy(ovos::OvoValue::fromInteger(1)));
                // Read before the value is destroyed; the result goes to the optimiser barrier in
                // Work.
                return value.get().asInteger();
            },
            callocAndFree(), {.ratio = 2, .allocations = 0});
}
