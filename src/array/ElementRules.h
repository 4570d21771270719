#pragma once

#include <algorithm>
#include <span>

#include "vyhost/array/ClassDispatch.h"

#include "array/Lanes.h"
#include "array/Parallel.h"
#include "array/ShapedRules.h"
#include "array/WideVectors.h"

namespace graphics::datatype {

/// The values that a real array of this element type stores.
template <class T>
std::span<const T> storedValues(const qaArray_tag* array) {
    return {static_cast<const T*>(qaGetData(array)), qaGetNumberOfStoredElements(array)};
}

/// The element rule of a test that accepts real arrays of the element types `Ts`, or with no `Ts`
/// of all numeric ones. `Judge` is a lambda without captures, from a span of elements to a
/// `Refusal`.
template <class... Ts, class Judge>
constexpr ElementRule elementRule(Judge) {
    return [](const qaArray_tag* array) -> Refusal {
        const auto judge = [array]<class T>(std::type_identity<T>) -> Refusal {
            return Judge()(storedValues<T>(array));
        };
        const qaClassID classId = qaGetClassID(array);
        if constexpr (sizeof...(Ts) == 0) {
            return matrix::visitNumericClass(classId, judge);
        } else {
            Refusal refused = accepted;
            ((refused =
                  classId == matrix::classIdOf<Ts> ? judge(std::type_identity<Ts>()) : refused),
             ...);
            return refused;
        }
    };
}

/// The rule that refuses with `Key` unless the lambda `Holds` is true of the span of elements.
template <class Key, class... Ts, class Holds>
constexpr ElementRule require(Holds) {
    return elementRule<Ts...>(
        [](auto values) { return Holds()(values) ? accepted : refusal<Key>; });
}

/// `allOf` on the calling thread. Blocks are tested without a branch so that the compiler can
/// vectorise them.
template <class T, class Good>
bool allOfSerially(std::span<const T> values, Good good) {
    constexpr std::size_t block = 256;
    for (; values.size() >= block; values = values.subspan(block)) {
        // Of the element's own type, which keeps the comparisons' results in their registers.
        T failed = 0;
        for (std::size_t i = 0; i < block; ++i) failed = good(values[i]) ? failed : T(1);
        if (failed != 0) return false;
    }
    return std::all_of(values.begin(), values.end(), good);
}

/// Whether every element is `good`, which should join its conditions with & and |, not && and ||.
/// Megabytes are more than one core can fetch at the speed of the test, and are shared out.
template <class T, class Good>
bool allOf(std::span<const T> values, Good good) {
    constexpr std::size_t parallelBytes = 4 << 20, pieceBytes = 64 << 10;
    if (values.size_bytes() < parallelBytes) return allOfSerially(values, good);
    return allPiecesPass(values.size(), pieceBytes / sizeof(T),
                         [&](std::size_t start, std::size_t length) {
                             return allOfSerially(values.subspan(start, length), good);
                         });
}

/// `noneFails` on the calling thread, with vectors of `Bytes`. Blocks of vectors are tested without
/// a branch, four side by side so that none waits for the one before.
template <std::size_t Bytes, class T, class Fails>
[[gnu::always_inline]] inline bool noneFailsSerially(std::span<const T> values, Fails fails) {
    constexpr std::size_t lanes = laneCount<T, Bytes>, step = 4 * lanes, block = 64 * lanes;
    using Failed = decltype(fails(Lanes<T, Bytes>{}));
    const T* elements = values.data();
    std::size_t count = values.size();
    while (count >= step) {
        const std::size_t length = std::min(block, count - count % step);
        Failed failed{};
        for (std::size_t i = 0; i < length; i += step) {
            failed |= fails(loadLanes<T, Bytes>(elements + i)) |
                      fails(loadLanes<T, Bytes>(elements + i + lanes)) |
                      fails(loadLanes<T, Bytes>(elements + i + 2 * lanes)) |
                      fails(loadLanes<T, Bytes>(elements + i + 3 * lanes));
        }
        if (anyLane(failed)) return false;
        elements += length;
        count -= length;
    }
    if (count == 0) return true;
    // Fewer than four vectors are left, the last of them perhaps partly filled.
    const std::size_t rest = count % lanes;
    Failed failed = rest ? fails(loadPartialLanes<T, Bytes>(elements + count - rest, rest))
                         : fails(loadLanes<T, Bytes>(elements + count - lanes));
    for (std::size_t i = 0; i + lanes <= count; i += lanes) {
        failed |= fails(loadLanes<T, Bytes>(elements + i));
    }
    return !anyLane(failed);
}

/// Whether `fails` holds in no lane of the vectors of elements. `Fails` is a generic lambda from
/// a vector of any width to the result of a comparison, marked `gnu::always_inline`, which the
/// vectors hand to it; a vector may repeat an element. Megabytes are shared out, as by `allOf`.
template <class T, class Fails>
bool noneFails(std::span<const T> values, Fails fails) {
    constexpr std::size_t parallelBytes = 4 << 20, pieceBytes = 64 << 10;
    const auto serially = [&](std::span<const T> piece) {
        return inWidestVectors([&](auto bytes) __attribute__((always_inline)) {
            return noneFailsSerially<bytes()>(piece, fails);
        });
    };
    if (values.size_bytes() < parallelBytes) return serially(values);
    return allPiecesPass(values.size(), pieceBytes / sizeof(T),
                         [&](std::size_t start, std::size_t length) {
                             return serially(values.subspan(start, length));
                         });
}

/// Refuses the first real part that is not finite, with NaN or Inf. Takes an array of any class.
Refusal finiteElements(const qaArray_tag* array);

}  // namespace graphics::datatype
