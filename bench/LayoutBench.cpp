/*
 * Times two checks that a pair of limits increases, one on the raw array and one on a Limits made
 * beforehand, each beside a plain read of the two doubles and with no allocation allowed.
 */
#include <memory>

#include <boost/exception_ptr.hpp>

#include "vydatatypes/layout/Limits.h"

#include "frame/Fixtures.h"

using namespace vybench;

namespace {

/// What any reader of the pair must do: fetch the data and compare the two.
Baseline readThePair(const Array& array) {
    return {"reading the two doubles", [=] {
                const auto values = elementsOf<double>(array);
                // The size test comes first, so a shorter array is never indexed.
                return values.size() == 2 && values[0] < values[1];
            }};
}

}  // namespace

VY_BENCHMARKS {
    using graphics::datatype::Limits;
    const Array limits = doubleRow({0, 1});
    compare("Limits::isTwoValuesIncreasing of a double pair",
            [=] {
                // Made anew in each call, so its construction and destruction count towards the
                // time.
                boost::exception_ptr error;
                return Limits::isTwoValuesIncreasing(limits.get(), error);
            },
            readThePair(limits), {.ratio = 10, .allocations = 0});

    const auto value = std::make_shared<Limits>(limits.get());
    compare("getLim of a Limits",
            [=] {
                double buffer[2];
                // The buffer is uninitialised and is read only if getLim reports success.
                return graphics::datatype::getLim(buffer, *value) && buffer[0] < buffer[1];
            },
            readThePair(limits), {.ratio = 10, .allocations = 0});
}
