#pragma once

#include <cstddef>
#include <cstring>

namespace graphics::datatype {

/// As many elements as one vector register holds on every 64-bit processor. Operators work lane by
/// lane, with the same results as on single elements.
template <class T>
using Lanes [[gnu::vector_size(16)]] = T;

template <class T>
inline constexpr std::size_t laneCount = sizeof(Lanes<T>) / sizeof(T);

/// The elements need no more than their own alignment.
template <class T>
Lanes<T> loadLanes(const T* elements) {
    Lanes<T> lanes;
    std::memcpy(&lanes, elements, sizeof lanes);
    return lanes;
}

}  // namespace graphics::datatype
