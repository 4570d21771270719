#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace graphics::datatype {

/// The bytes of a vector register on every 64-bit processor, on those with AVX2, and on those with
/// AVX-512.
inline constexpr std::size_t narrowBytes = 16, wideBytes = 32, widestBytes = 64;

/// As many elements as one vector register of `Bytes` holds. Operators work lane by lane, with the
/// same results as on single elements; a comparison gives a lane of all ones where it holds.
template <class T, std::size_t Bytes = narrowBytes>
using Lanes [[gnu::vector_size(Bytes)]] = T;

template <class T, std::size_t Bytes = narrowBytes>
inline constexpr std::size_t laneCount = Bytes / sizeof(T);

/// The bits of `from` as a value of type `To`, of the same size. Unlike `std::bit_cast`, which an
/// unoptimised build calls, it never passes a vector to code built for another processor.
template <class To, class From>
[[gnu::always_inline]] inline To bitsAs(From from) {
    return __builtin_bit_cast(To, from);
}

/// The elements need no more than their own alignment.
template <class T, std::size_t Bytes = narrowBytes>
[[gnu::always_inline]] inline Lanes<T, Bytes> loadLanes(const T* elements) {
    Lanes<T, Bytes> lanes;
    std::memcpy(&lanes, elements, sizeof lanes);
    return lanes;
}

/// The lanes, which the compiler then keeps in a register rather than reading them from memory for
/// each use, as it would with the widest vectors.
template <class V>
[[gnu::always_inline]] inline V inRegister(V lanes) {
#ifndef __clang__  // which takes no wide vector into assembly outside code built for them
    asm("" : "+v"(lanes));
#endif
    return lanes;
}

/// The `count` elements, fewer than a vector holds, with the last repeated in the lanes after them:
/// a test of all lanes then judges only elements of the array.
template <class T, std::size_t Bytes>
[[gnu::always_inline]] inline Lanes<T, Bytes> loadPartialLanes(const T* elements,
                                                               std::size_t count) {
    Lanes<T, Bytes> lanes = elements[count - 1] + Lanes<T, Bytes>{};
    std::memcpy(&lanes, elements, count * sizeof(T));
    return lanes;
}

/// Whether any lane of the result of a comparison holds.
template <class Mask>
[[gnu::always_inline]] inline bool anyLane(Mask mask) {
    const auto words = reinterpret_cast<Lanes<std::uint64_t, sizeof(Mask)>>(mask);
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < sizeof(Mask) / 8; ++i) any |= words[i];
    return any != 0;
}

/// Lane by lane, the absolute value, which clears the sign of zeros and NaN too.
template <class V>
[[gnu::always_inline]] inline V magnitude(V x) {
    using Mask = decltype(x < x);
    return bitsAs<V>(bitsAs<Mask>(x) & ~bitsAs<Mask>(-V{}));
}

/// Lane by lane, whether neither is NaN and the two differ.
template <class V>
[[gnu::always_inline]] inline auto differ(V a, V b) {
    return (a < b) | (a > b);
}

}  // namespace graphics::datatype
