#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "vydatatypes/core/MessageKey.h"
#include "vyhost/array/Array.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/objects/Value.h"

// The pieces that the fixed-size geometry values share: one reader of host arrays, and the array
// and text forms of a few numbers.

namespace graphics::datatype {

/// How the elements of a value lie in a host array.
enum class FixedShape {
    /// As many elements as the value has, whatever the dimensions.
    anyDimensions,
    /// First dimension 1 and the others holding them all, or the first holding them all.
    rowOrColumn,
    /// First dimension 1 and the others holding them all.
    row,
    /// First dimension `rows` and the others holding the rest.
    matrix,
};

/// What a type reads, and which error each refusal raises.
struct FixedArrayForm {
    std::size_t count;
    FixedShape shape;
    std::size_t rows = 1;
    bool integerClassesOnly = false;
    /// Elements from this one on are sizes, which must not be below zero.
    std::size_t sizesFrom = std::numeric_limits<std::size_t>::max();
    /// Whether every element must be finite.
    bool finite = false;

    Thrower wrongClass;
    Thrower wrongShape;
    Thrower noData;
    Thrower negativeSize = nullptr;
    Thrower notFinite = nullptr;
};

/// Reads the real parts of the array's elements, full or sparse, in storage order, as doubles
/// (64-bit integers to the nearest). Checks the class, the shape, the data, the sizes and then
/// finiteness, and raises the form's error for the first that fails. `elements` has `form.count`
/// places.
void readFixedArray(const qaArray_tag* array, const FixedArrayForm& form,
                    std::span<double> elements);

/// The number truncated toward zero; `outOfRange` raises for NaN and what a 32-bit integer cannot
/// hold.
std::int32_t truncateToInt32(double value, Thrower outOfRange);

/// Whether each pair of numbers differs by less than 1e-12, relative to the larger magnitude above
/// 1. NaN differs from everything.
bool equalWithinRoundoff(std::span<const double> first, std::span<const double> second);

/// A new real double array of these dimensions, in storage order.
qaArray_tag* doubleArrayOf(std::span<const double> numbers, std::size_t rows = 1);

/// "[1 0.5 -2]", each number as "%g" writes it, or as a whole number.
std::string bracketedText(std::span<const double> numbers);
std::string bracketedText(std::span<const std::int32_t> numbers);

/// The four numbers of the text, or nothing when it cannot be read.
std::optional<std::array<double, 4>> readFourNumbers(const char* text);
/// The same, where the parser's `ParseException` is the answer to unreadable text.
std::array<double, 4> parseFourNumbers(const char* text);

// The conversions of the types. `numbers` gives a value's numbers, and `make` a new value of the
// numbers read.

/// Null for null.
template <std::size_t count, class Make>
ovos::OvoValue readArrayValue(ovos::OvoValue array, const FixedArrayForm& form, Make make) {
    if (array.isNull()) return nullptr;
    std::array<double, count> elements;
    readFixedArray(array.as<const qaArray_tag>(), form, elements);
    return make(elements);
}

/// A new array of `rows` rows; 0-by-0 for null.
template <class Value, class Numbers>
qaArray_tag* writeArrayValue(ovos::OvoValue value, Numbers numbers, std::size_t rows = 1) {
    if (value.isNull()) return qaCreateDoubleMatrix(0, 0, qaREAL);
    return doubleArrayOf(numbers(*value.as<const Value>()), rows);
}

/// New text, `ofNull` for null.
template <class Value, class Numbers>
char* writeTextValue(ovos::OvoValue value, Numbers numbers, const char* ofNull = "") {
    if (value.isNull()) return utStrdup(ofNull);
    return utStrdup(bracketedText(numbers(*value.as<const Value>())).c_str());
}

}  // namespace graphics::datatype
