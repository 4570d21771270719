#pragma once

#include <algorithm>
#include <span>

#include "vyhost/array/ClassDispatch.h"

#include "array/Parallel.h"
#include "array/ShapedRules.h"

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

/// Refuses the first real part that is not finite, with NaN or Inf. Takes an array of any class.
Refusal finiteElements(const qaArray_tag* array);

}  // namespace graphics::datatype
