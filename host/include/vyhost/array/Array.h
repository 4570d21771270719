#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "vyhost/Export.h"

/// A host array: column-major, with two or more dimensions. Functions that create or copy give an
/// array that the caller owns, and throw the out-of-memory error instead of giving null. Unless a
/// function says otherwise, its array must not be null.
struct qaArray_tag;

enum qaClassID {
    qaUNKNOWN_CLASS = 0,
    qaCELL_CLASS = 1,
    qaSTRUCT_CLASS = 2,
    qaLOGICAL_CLASS = 3,
    qaCHAR_CLASS = 4,
    qaDOUBLE_CLASS = 6,
    qaSINGLE_CLASS = 7,
    qaINT8_CLASS = 8,
    qaUINT8_CLASS = 9,
    qaINT16_CLASS = 10,
    qaUINT16_CLASS = 11,
    qaINT32_CLASS = 12,
    qaUINT32_CLASS = 13,
    qaINT64_CLASS = 14,
    qaUINT64_CLASS = 15,
    qaFUNCTION_CLASS = 16,
    qaOPAQUE_CLASS = 17,
    /// Arrays of objects; string arrays are among them.
    qaOBJECT_CLASS = 18,
};

enum qaComplexity { qaREAL, qaCOMPLEX };

namespace matrix {

/// Takes null.
VYHOST_API void destroyArray(qaArray_tag* array) noexcept;

namespace detail {
struct qaDestroy_deleter {
    void operator()(qaArray_tag* array) const noexcept { destroyArray(array); }
};
}  // namespace detail

/// Scoped owner of an array.
using ArrayPtr = std::unique_ptr<qaArray_tag, detail::qaDestroy_deleter>;

/// Takes over an array that the host has handed out.
inline ArrayPtr from_norvix(qaArray_tag* array) { return ArrayPtr(array); }

}  // namespace matrix

// Creating. Numeric, logical and char arrays start zero-filled. Dimensions of 1 at the end, past
// the second, are dropped. The numeric functions also make real logical and char arrays.

VYHOST_API qaArray_tag* qaCreateNumericMatrix(std::size_t rows, std::size_t columns,
                                              qaClassID classId, qaComplexity complexity);
VYHOST_API qaArray_tag* qaCreateNumericArray(std::size_t count, const std::size_t* dimensions,
                                             qaClassID classId, qaComplexity complexity);
VYHOST_API qaArray_tag* qaCreateDoubleMatrix(std::size_t rows, std::size_t columns,
                                             qaComplexity complexity);
VYHOST_API qaArray_tag* qaCreateDoubleScalar(double value);
/// A char row of UTF-8 text; null and the empty text give a 0-by-0 array.
VYHOST_API qaArray_tag* qaCreateString(const char* text);
VYHOST_API qaArray_tag* qaCreateLogicalMatrix(std::size_t rows, std::size_t columns);
VYHOST_API qaArray_tag* qaCreateLogicalScalar(bool value);
VYHOST_API qaArray_tag* qaCreateCharArray(std::size_t count, const std::size_t* dimensions);
/// All elements start unset.
VYHOST_API qaArray_tag* qaCreateCellArray(std::size_t count, const std::size_t* dimensions);
VYHOST_API qaArray_tag* qaCreateCellMatrix(std::size_t rows, std::size_t columns);

namespace matrix::detail {
inline ArrayPtr do_create_numeric(std::size_t rows, std::size_t columns, qaClassID classId,
                                  qaComplexity complexity) {
    return ArrayPtr(qaCreateNumericMatrix(rows, columns, classId, complexity));
}
}  // namespace matrix::detail

// Copying.

/// Shares the data, at a cost that does not depend on the size; the dimensions are the copy's own.
VYHOST_API qaArray_tag* qaCreateSharedDataCopy(const qaArray_tag* array);
/// A full array with the elements of a sparse one; of a full one, a shared-data copy.
VYHOST_API qaArray_tag* qaMustBeFull(const qaArray_tag* array);
/// The array converted to a numeric class. Throws a user error when it cannot be.
/// The result is always a new, full array; integers are rounded and saturated.
VYHOST_API qaArray_tag* qaMustBe(const qaArray_tag* array, qaClassID classId);
/// A shared-data copy of scope 0; null gives null.
VYHOST_API qaArray_tag* qaCreateSharedCopyNotOnArrayList(const qaArray_tag* array);
/// Of a two-dimensional numeric, logical or char array; any other raises a user error.
VYHOST_API qaArray_tag* qaTranspose(const qaArray_tag* array);

namespace matrix {
inline ArrayPtr convert_to_full_if_needed(const qaArray_tag* array) {
    return ArrayPtr(qaMustBeFull(array));
}
inline ArrayPtr convert_if_needed(const qaArray_tag* array, qaClassID classId) {
    return ArrayPtr(qaMustBe(array, classId));
}
}  // namespace matrix

namespace matrix::detail {
VYHOST_API ArrayPtr do_shared_copy(const qaArray_tag* array);
VYHOST_API ArrayPtr do_deep_copy(const qaArray_tag* array);
}  // namespace matrix::detail

// Class.

VYHOST_API qaClassID qaGetClassID(const qaArray_tag* array);
VYHOST_API const char* qaGetClassName(const qaArray_tag* array);
VYHOST_API bool qaIsA(const qaArray_tag* array, const char* className);
/// Whether the class is one of the ten numeric ones.
VYHOST_API bool qaIsNumericArrayType(const qaArray_tag* array);
VYHOST_API bool qaIsComplex(const qaArray_tag* array);
VYHOST_API bool qaIsSparse(const qaArray_tag* array);
inline bool qaIsChar(const qaArray_tag* array) { return qaGetClassID(array) == qaCHAR_CLASS; }
inline bool qaIsCell(const qaArray_tag* array) { return qaGetClassID(array) == qaCELL_CLASS; }
inline bool qaIsLogical(const qaArray_tag* array) { return qaGetClassID(array) == qaLOGICAL_CLASS; }
inline bool qaIsDouble(const qaArray_tag* array) { return qaGetClassID(array) == qaDOUBLE_CLASS; }
/// One numeric element that is not complex.
VYHOST_API bool qaIsRealScalar(const qaArray_tag* array);
VYHOST_API bool qaIsFinite(double value);

// Shape.

VYHOST_API std::size_t qaGetNumberOfDimensions(const qaArray_tag* array);
VYHOST_API const std::size_t* qaGetDimensions(const qaArray_tag* array);
VYHOST_API std::size_t qaGetM(const qaArray_tag* array);
/// The product of all dimensions after the first.
VYHOST_API std::size_t qaGetN(const qaArray_tag* array);
VYHOST_API std::size_t qaGetNumberOfElements(const qaArray_tag* array);
VYHOST_API bool qaIsEmpty(const qaArray_tag* array);
VYHOST_API bool qaIsScalar(const qaArray_tag* array);
/// Two dimensions, one of them 1.
VYHOST_API bool qaIsVector(const qaArray_tag* array);
VYHOST_API bool qaIsVector2D(const qaArray_tag* array);
/// These change this header only; `qaSetN` leaves two dimensions. The caller keeps the number of
/// elements right.
VYHOST_API void qaSetM(qaArray_tag* array, std::size_t rows);
VYHOST_API void qaSetN(qaArray_tag* array, std::size_t columns);

// Data.

/// The stored values of a numeric, logical (`bool`) or char (`char16_t`) array, complex ones
/// interleaved. Null when the array has no data, as an empty one; never null for a sparse one.
VYHOST_API const void* qaGetData(const qaArray_tag* array);
/// The same for writing: the array stops sharing its data first.
VYHOST_API void* qaGetWritableData(qaArray_tag* array);
/// The stored values of a logical array; null for any other.
VYHOST_API const bool* qaGetLogicals(const qaArray_tag* array);
/// The bytes of one stored value, both parts of a complex one; 0 for a class without such values.
VYHOST_API std::size_t qaGetElementSize(const qaArray_tag* array);
/// Of a sparse array the values it stores, of any other its elements.
VYHOST_API std::size_t qaGetNumberOfStoredElements(const qaArray_tag* array);
/// Of a sparse array: the row of each stored value, and for each column and for the end the index
/// of the first stored value.
VYHOST_API const std::size_t* qaGetIr(const qaArray_tag* array);
VYHOST_API const std::size_t* qaGetJc(const qaArray_tag* array);
/// The real part of the first element; 0 for an array without numbers.
VYHOST_API double qaGetScalar(const qaArray_tag* array);
/// The characters of a char array in storage order, as UTF-8.
VYHOST_API std::string qaArrayToStdString(const qaArray_tag* array);

/// Borrowed; null for an unset element.
VYHOST_API const qaArray_tag* qaGetCell(const qaArray_tag* array, std::size_t index);
/// Takes the element, which may be null.
VYHOST_API void qaSetCell(qaArray_tag* array, std::size_t index, qaArray_tag* element);

/// Scope 0 marks an array as kept by its owner beyond the current host call.
VYHOST_API void qaSetArrayScope(qaArray_tag* array, int scope);
/// New arrays, copies among them, have scope 1.
VYHOST_API int qaGetArrayScope(const qaArray_tag* array);

/// Zero-filled memory to be freed with `qaFree`, or null when there is not that much.
VYHOST_API void* qaCalloc(std::size_t count, std::size_t size) noexcept;
/// Takes null.
VYHOST_API void qaFree(void* block) noexcept;
