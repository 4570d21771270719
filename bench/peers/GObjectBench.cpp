// A checked number beside GObject's checked value: a double GValue made, set, validated against a
// parameter's range and unset.

#include <memory>

#include <glib-object.h>

#include "frame/Fixtures.h"

using namespace vybench;

namespace {

Baseline gobjectZeroToOne(const Array& scalar) {
    // A new spec has a floating reference; sinking it makes it an owned one, which the deleter
    // gives back. The closure holds a copy of the pointer, so the spec lives as long as the
    // closure.
    const std::shared_ptr<GParamSpec> range(
        g_param_spec_ref_sink(
            g_param_spec_double("value", nullptr, nullptr, 0, 1, 0, G_PARAM_READWRITE)),
        g_param_spec_unref);
    return {"GObject: a double GValue validated in [0, 1]", [range, scalar] {
                GValue value = G_VALUE_INIT;
                g_value_init(&value, G_TYPE_DOUBLE);
                g_value_set_double(&value, *static_cast<const double*>(qaGetData(scalar.get())));
                const bool changed = g_param_value_validate(range.get(), &value);
                const double kept = g_value_get_double(&value);
                g_value_unset(&value);
                // The sign carries the outcome of the validation: 0.5 is in range and comes back
                // as 0.5, while 2 would be clamped to 1 and come back as -1.
                return changed ? -kept : kept;
            }};
}

}  // namespace

VY_BENCHMARKS {
    const Array half = share(qaCreateDoubleScalar(0.5));
    compare("a double scalar array to a ZeroToOne, then destroyed", arrayToValue("ZeroToOne", half),
            gobjectZeroToOne(half), {.ratio = 0.8});
}
