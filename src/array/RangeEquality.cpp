/*
 * Compares two equally long ranges, on the calling thread when they are short and in parallel
 * pieces when they are long. `isequal` settles the threshold for the element type, `query_binary`
 * chooses between the two ways, and `blocksEqual` does the comparing in both. `query_binary`
 * answers true when a difference exists, so `isequal` negates it.
 */
#include "array/RangeEquality.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "array/Lanes.h"
#include "array/Parallel.h"

namespace tqr_util {
namespace {

using graphics::datatype::laneCount;
using graphics::datatype::Lanes;
using graphics::datatype::loadLanes;

constexpr std::size_t defaultGrainBytes = 16'384;

/// Integers compare so quickly as bytes that tasks pay only from this many on.
template <class T>
constexpr std::int64_t integerThresholdFloor = sizeof(T) == 1   ? 7'000'000
                                               : sizeof(T) == 2 ? 300'000
                                               : sizeof(T) == 4 ? 40'000
                                                                : 20'000;

/// Compares on the calling thread.
template <class T>
bool blocksEqual(const T* first, const T* second, std::size_t count) {
    if constexpr (std::is_integral_v<T>) {
        // memcmp must not be given null pointers even for zero bytes, hence the check for an empty
        // range.
        return count == 0 || std::memcmp(first, second, count * sizeof(T)) == 0;
    } else {
        // One branch for many elements: a branch for each would take most of the time.
        constexpr std::size_t step = 16 * laneCount<T>;
        // With two doubles to a vector a step is 32 pairs, so 100 pairs take three steps and leave
        // 4 for std::equal.
        for (; count >= step; first += step, second += step, count -= step) {
            Lanes<std::uint32_t> differences{};
            for (std::size_t i = 0; i < step; i += laneCount<T>) {
                // A differing pair sets every bit of its lane. NaN differs even from itself and
                // zeros of opposite sign are equal; comparing bytes would get both wrong.
                differences |= reinterpret_cast<Lanes<std::uint32_t>>(loadLanes(first + i) !=
                                                                      loadLanes(second + i));
            }
            const auto halves = reinterpret_cast<Lanes<std::uint64_t>>(differences);
            if (halves[0] | halves[1]) return false;
        }
        return std::equal(first, first + count, second);
    }
}

/// Whether some pair fails the test, which is given whole blocks of pairs at a time. A threshold of
/// 0 stands for the grain.
template <class T, class Test>
bool query_binary(const T* first1, const T* last1, const T* first2, Test test, std::uint64_t grain,
                  std::int64_t threshold) {
    if (grain == 0) grain = defaultGrainBytes / sizeof(T);
    // With grain and threshold both 0, doubles get a grain of 16,384 / 8 = 2048, and tasks from
    // 2048 pairs on.
    if (threshold == 0) threshold = static_cast<std::int64_t>(grain);
    if (last1 - first1 < threshold) return !test(first1, first2, last1 - first1);
    // A difference in the first pair is found without starting any task.
    if (!test(first1, first2, 1)) return true;

    return !graphics::datatype::allPiecesPass(
        last1 - first1, grain, [&](std::size_t start, std::size_t length) {
            return test(first1 + start, first2 + start, length);
        });
}

}  // namespace

template <class T>
bool isequal(const T* first1, const T* last1, const T* first2, std::uint64_t grain,
             std::int64_t threshold) {
    if constexpr (std::is_integral_v<T>) {
        // Holds for integers only: a floating-point range with a NaN does not equal itself.
        if (first1 == first2) return true;
        // The floor also replaces a threshold of 0, so for integers the grain never stands in for
        // it.
        threshold = std::max(threshold, integerThresholdFloor<T>);
    }
    return !query_binary(first1, last1, first2, blocksEqual<T>, grain, threshold);
}

// The header only declares the template, so the element types that callers use are instantiated
// here.
#define VY_INSTANTIATE(T) \
    template bool isequal(const T*, const T*, const T*, std::uint64_t, std::int64_t)
VY_INSTANTIATE(bool);
VY_INSTANTIATE(char16_t);
VY_INSTANTIATE(double);
VY_INSTANTIATE(float);
VY_INSTANTIATE(std::int8_t);
VY_INSTANTIATE(std::uint8_t);
VY_INSTANTIATE(std::int16_t);
VY_INSTANTIATE(std::uint16_t);
VY_INSTANTIATE(std::int32_t);
VY_INSTANTIATE(std::uint32_t);
VY_INSTANTIATE(std::int64_t);
VY_INSTANTIATE(std::uint64_t);

}  // namespace tqr_util
