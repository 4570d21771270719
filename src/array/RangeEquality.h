#pragma once

#include <cstdint>

namespace tqr_util {

/// Whether [first1, last1) and the range as long at `first2` hold equal elements; a NaN equals
/// nothing. From `threshold` elements on, or from more for integers, the work is done in parallel
/// in pieces of `grain` elements (0: 16 KiB of them). Below that nothing is allocated. Defined for
/// the element types of numeric, logical and char arrays.
template <class T>
bool isequal(const T* first1, const T* last1, const T* first2, std::uint64_t grain,
             std::int64_t threshold);

}  // namespace tqr_util
