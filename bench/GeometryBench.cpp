#include "frame/Fixtures.h"

using namespace vybench;

namespace {

/// Reads one fixed-size value from an array and writes it back: the value, and the array with its
/// data.
Work setAndReadBack(const char* typeName, const Array& array) {
    return [type = Type(typeName), array] {
        const ovos::OwnedValue value = type.fromArray(array);
        matrix::destroyArray(type.arrayConversion->to(value.get()).as<qaArray_tag>());
    };
}

}  // namespace

VY_BENCHMARKS {
    const Array position = doubleRow({0.5, 0.25, 100, 200});
    compare("set and read back a Position", setAndReadBack("Position", position), callocAndFree(),
            {.ratio = 10, .allocations = 3});
    compare("set and read back an Inset", setAndReadBack("Inset", position), callocAndFree(),
            {.ratio = 10, .allocations = 3});
    compare("\"[0.5 0.25 100 200]\" to a Position",
            [type = Type("Position")] { type.fromText("[0.5 0.25 100 200]"); }, callocAndFree(),
            {.ratio = 16, .allocations = 4});
}
