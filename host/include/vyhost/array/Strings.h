#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"

/// String arrays: objects of class "string". The predicates answer false for null.
namespace Quorvane::String {

/// One string; without a value when it is missing.
using Element = std::optional<std::u16string>;

/// The elements of a string array in storage order. Valid while that array lives.
class String : public std::span<const Element> {
public:
    explicit String(std::span<const Element> elements) : std::span<const Element>(elements) {}
};

/// Which char arrays count as one text.
enum class CharTolerance { RowOrEmpty = 0 };

/// The elements are in storage order; those not given are missing.
VYHOST_API matrix::ArrayPtr createStringArray(const std::vector<std::size_t>& dimensions,
                                              std::vector<Element> elements);

VYHOST_API bool isString(const qaArray_tag* array);
/// Raises a user error for an array that is no string array.
VYHOST_API String getString(const qaArray_tag* array);

/// A char row, a 0-by-0 char array or one present string; never a cell.
VYHOST_API bool isNonMissingScalarText(const qaArray_tag* array,
                                       CharTolerance tolerance = CharTolerance::RowOrEmpty);
/// The same, and on request also a cell of one char row, or one missing string.
VYHOST_API bool isScalarText(const qaArray_tag* array, bool acceptCell, bool acceptMissing);

/// The array as a string array: a char array gives a column with one string a row (0-by-0: one
/// empty string), a cell of texts its own shape. Any other array raises a user error.
VYHOST_API matrix::ArrayPtr mustBeString(const qaArray_tag* array);

}  // namespace Quorvane::String
