#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "vyhost/array/Array.h"

namespace matrix {

constexpr bool isNumericClass(qaClassID classId) {
    return classId >= qaDOUBLE_CLASS && classId <= qaUINT64_CLASS;
}

/// The class whose elements are of type `T`.
template <class T>
inline constexpr qaClassID classIdOf = qaUNKNOWN_CLASS;
// clang-format off
template <> inline constexpr qaClassID classIdOf<bool> = qaLOGICAL_CLASS;
template <> inline constexpr qaClassID classIdOf<char16_t> = qaCHAR_CLASS;
template <> inline constexpr qaClassID classIdOf<double> = qaDOUBLE_CLASS;
template <> inline constexpr qaClassID classIdOf<float> = qaSINGLE_CLASS;
template <> inline constexpr qaClassID classIdOf<std::int8_t> = qaINT8_CLASS;
template <> inline constexpr qaClassID classIdOf<std::uint8_t> = qaUINT8_CLASS;
template <> inline constexpr qaClassID classIdOf<std::int16_t> = qaINT16_CLASS;
template <> inline constexpr qaClassID classIdOf<std::uint16_t> = qaUINT16_CLASS;
template <> inline constexpr qaClassID classIdOf<std::int32_t> = qaINT32_CLASS;
template <> inline constexpr qaClassID classIdOf<std::uint32_t> = qaUINT32_CLASS;
template <> inline constexpr qaClassID classIdOf<std::int64_t> = qaINT64_CLASS;
template <> inline constexpr qaClassID classIdOf<std::uint64_t> = qaUINT64_CLASS;
// clang-format on

/// Calls `visit` with the `std::type_identity` of the class's element type and gives its result.
/// The caller has made sure that the class is numeric; another throws `std::invalid_argument`.
template <class Visit>
decltype(auto) visitNumericClass(qaClassID classId, Visit&& visit) {
    // clang-format off
    switch (classId) {
        case qaDOUBLE_CLASS: return visit(std::type_identity<double>{});
        case qaSINGLE_CLASS: return visit(std::type_identity<float>{});
        case qaINT8_CLASS: return visit(std::type_identity<std::int8_t>{});
        case qaUINT8_CLASS: return visit(std::type_identity<std::uint8_t>{});
        case qaINT16_CLASS: return visit(std::type_identity<std::int16_t>{});
        case qaUINT16_CLASS: return visit(std::type_identity<std::uint16_t>{});
        case qaINT32_CLASS: return visit(std::type_identity<std::int32_t>{});
        case qaUINT32_CLASS: return visit(std::type_identity<std::uint32_t>{});
        case qaINT64_CLASS: return visit(std::type_identity<std::int64_t>{});
        case qaUINT64_CLASS: return visit(std::type_identity<std::uint64_t>{});
        default: throw std::invalid_argument("the array class is not numeric");
    }
    // clang-format on
}

/// The same, with `bool` for the logical class.
template <class Visit>
decltype(auto) visitNumericOrLogicalClass(qaClassID classId, Visit&& visit) {
    if (classId == qaLOGICAL_CLASS) return visit(std::type_identity<bool>{});
    return visitNumericClass(classId, visit);
}

/// The same, with `char16_t` for the char class too: every class that `qaGetData` serves.
template <class Visit>
decltype(auto) visitDataClass(qaClassID classId, Visit&& visit) {
    if (classId == qaCHAR_CLASS) return visit(std::type_identity<char16_t>{});
    return visitNumericOrLogicalClass(classId, visit);
}

/// A number as an element of type `T`. For an integer type it is rounded, halves away from zero,
/// and held within the type's range; NaN gives 0.
template <class T, class From>
T saturateCast(From value) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
        return static_cast<T>(value);
    } else if constexpr (std::is_floating_point_v<From>) {
        const double rounded = std::round(static_cast<double>(value));
        if (std::isnan(rounded)) return 0;
        if (rounded <= static_cast<double>(Limits::min())) return Limits::min();
        if (rounded >= static_cast<double>(Limits::max())) return Limits::max();
        return static_cast<T>(rounded);
    } else {
        // The promotions let bool and char16_t take part in the comparisons.
        if (std::cmp_less(+value, +Limits::min())) return Limits::min();
        if (std::cmp_greater(+value, +Limits::max())) return Limits::max();
        return static_cast<T>(value);
    }
}

}  // namespace matrix
