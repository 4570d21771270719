#pragma once

#include <cstddef>
#include <type_traits>

#include "vydatatypes/Export.h"

#include "array/Lanes.h"

namespace graphics::datatype {

/// The bytes of the widest vectors that the scans use: 64 where the processor and the system
/// support the foundation of AVX-512 and AVX2, 32 where they support AVX2, and otherwise the 16 of
/// every 64-bit processor; never more than a test allows.
/// Asked of the processor once. Exported for the benchmarks, which report it.
VYDATATYPES_API std::size_t vectorBytes();

/// For tests, which compare the answers of every width: the scans use vectors of no more than
/// `bytes`, 16 at least.
VYDATATYPES_API void limitVectorBytes(std::size_t bytes);

template <std::size_t Bytes>
using VectorBytes = std::integral_constant<std::size_t, Bytes>;

template <class Scan>
auto scanNarrow(Scan scan) {
    return scan(VectorBytes<narrowBytes>());
}

template <class Scan>
[[gnu::target("avx2")]] auto scanWide(Scan scan) {
    return scan(VectorBytes<wideBytes>());
}

template <class Scan>
[[gnu::target("avx512f,avx2")]] auto scanWidest(Scan scan) {
    return scan(VectorBytes<widestBytes>());
}

/// `scan(VectorBytes<Bytes>())` in code built for the widest vectors that `vectorBytes()` and
/// `MostBytes` allow. `Scan` is a generic lambda marked `gnu::always_inline`, as is all that it
/// calls with vectors, so that no vector passes between code built for different processors.
template <std::size_t MostBytes = wideBytes, class Scan>
auto inWidestVectors(Scan scan) {
    const std::size_t bytes = vectorBytes();
    if constexpr (MostBytes >= widestBytes) {
        if (bytes >= widestBytes) return scanWidest(scan);
    }
    return bytes >= wideBytes ? scanWide(scan) : scanNarrow(scan);
}

}  // namespace graphics::datatype
