#include <array>
#include <vector>

#include "vydatatypes/color/ColorBase.h"

#include "frame/Fixtures.h"

using namespace vybench;

namespace {

/// The least that any reading of the rows costs: copying them, unchecked, into one vector.
Baseline copyRows(const Array& array) {
    return {"copying the rows", [=] {
                const auto elements = elementsOf<double>(array);
                const std::size_t rows = elements.size() / 3;
                std::vector<std::array<double, 4>> copy(rows);
                for (std::size_t i = 0; i < rows; ++i) {
                    copy[i] = {elements[i], elements[rows + i], elements[2 * rows + i], 1};
                }
                return copy.size();
            }};
}

/// Each row copied into a 1-by-3 array of its own and read from there as one colour.
Baseline scratchRows(const Array& array) {
    return {"a scratch array for each row", [=] {
                const auto elements = elementsOf<double>(array);
                const std::size_t rows = elements.size() / 3;
                std::vector<gui_objects::Color4d> colors;
                colors.reserve(rows);
                for (std::size_t i = 0; i < rows; ++i) {
                    const Array scratch = share(qaCreateDoubleMatrix(1, 3, qaREAL));
                    auto* data = static_cast<double*>(qaGetWritableData(scratch.get()));
                    for (std::size_t c = 0; c < 3; ++c) data[c] = elements[c * rows + i];
                    colors.push_back(graphics::datatype::getColorFromArray(scratch.get()));
                }
                return colors.size();
            }};
}

}  // namespace

VY_BENCHMARKS {
    // The value and its rows are the only allocations: no scratch array is made for a row.
    const Array colors = randomDoubles(100'000, 3);
    compare("100,000 colours from a host array to an RGBMatrixColor, then destroyed",
            [type = Type("RGBMatrixColor"), colors] { type.fromArray(colors); }, copyRows(colors),
            {.ratio = 6, .allocations = 2});
    compare("100,000 colours to an RGBMatrixColor, against a scratch array a row",
            [type = Type("RGBMatrixColor"), colors] { type.fromArray(colors); },
            scratchRows(colors), {.ratio = 0.25});
}
