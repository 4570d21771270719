#pragma once

#include "vydatatypes/Export.h"

/// Compiles a function for processors with AVX2, the only ones on which `wideVectors()` is true.
/// What it calls with vectors of `wideBytes` must be inlined into it (`gnu::always_inline`), so
/// that no such vector passes between code built for different processors.
#define VY_WIDE_VECTORS [[gnu::target("avx2")]]

namespace graphics::datatype {

/// Whether the scans work on vectors of `wideBytes`: the processor and the system support AVX2,
/// and no test has forbidden it. Asked of the processor once.
bool wideVectors();

/// For tests, which compare the answers of both widths: false keeps every scan to vectors of
/// `narrowBytes`, true allows the wide ones again where they run.
VYDATATYPES_API void allowWideVectors(bool allowed);

}  // namespace graphics::datatype
