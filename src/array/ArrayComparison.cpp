#include "array/ArrayComparison.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <tuple>
#include <vector>

#include "vyhost/array/ClassDispatch.h"
#include "vyhost/array/References.h"
#include "vyhost/array/Sparse.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Struct.h"

#include "array/RangeEquality.h"

// Below `qaArraysEqual`, both arrays are known to be of one class, complexity and shape.

namespace graphics::datatype {
namespace {

constexpr std::int64_t parallelThreshold = 20'000;

std::span<const std::size_t> dimensionsOf(const qaArray_tag* array) {
    return {qaGetDimensions(array), qaGetNumberOfDimensions(array)};
}

bool areAlike(const qaArray_tag* first, const qaArray_tag* second) {
    return qaGetClassID(first) == qaGetClassID(second) &&
           std::strcmp(qaGetClassName(first), qaGetClassName(second)) == 0 &&
           qaIsComplex(first) == qaIsComplex(second) &&
           std::ranges::equal(dimensionsOf(first), dimensionsOf(second));
}

template <class Test>
bool holdsForEveryElement(const qaArray_tag* array, Test test) {
    for (std::size_t i = 0, count = qaGetNumberOfElements(array); i < count; ++i) {
        if (!test(i)) return false;
    }
    return true;
}

/// Either may be unset.
bool nestedEqual(const qaArray_tag* first, const qaArray_tag* second) {
    return first && second ? qaArraysEqual(first, second) : first == second;
}

bool cellsEqual(const qaArray_tag* first, const qaArray_tag* second) {
    return holdsForEveryElement(first, [&](std::size_t i) {
        return nestedEqual(qaGetCell(first, i), qaGetCell(second, i));
    });
}

bool structuresEqual(const qaArray_tag* first, const qaArray_tag* second) {
    const int fields = qaGetNumberOfFields(first);
    if (fields != qaGetNumberOfFields(second)) return false;
    for (int field = 0; field < fields; ++field) {
        const int match = qaGetFieldNumber(second, qaGetFieldNameByNumber(first, field));
        const auto valuesEqual = [&](std::size_t i) {
            return nestedEqual(qaGetFieldByNumber(first, i, field),
                               qaGetFieldByNumber(second, i, match));
        };
        if (match < 0 || !holdsForEveryElement(first, valuesEqual)) return false;
    }
    return true;
}

bool referencesEqual(const qaArray_tag* first, const qaArray_tag* second) {
    const auto identity = [](const qaArray_tag* array, std::size_t i) {
        const auto& referent = matrix::getReferent(array, i);
        return referent ? referent->identity() : nullptr;
    };
    return holdsForEveryElement(
        first, [&](std::size_t i) { return identity(first, i) == identity(second, i); });
}

/// Whether two full arrays of elements of type `T` hold equal data, imaginary parts included.
template <class T>
bool compareQaArrayData(const qaArray_tag* first, const qaArray_tag* second) {
    const auto* data = static_cast<const T*>(qaGetData(first));
    const std::size_t count = qaGetNumberOfElements(first) * (qaIsComplex(first) ? 2 : 1);
    return tqr_util::isequal(data, data + count, static_cast<const T*>(qaGetData(second)), 0,
                             parallelThreshold);
}

bool fullEqual(const qaArray_tag* first, const qaArray_tag* second) {
    return matrix::visitDataClass(qaGetClassID(first), [&]<class T>(std::type_identity<T>) {
        return compareQaArrayData<T>(first, second);
    });
}

bool sparseEqual(const qaArray_tag* first, const qaArray_tag* second) {
    using matrix::SparseEntry;
    const auto nonZeros = [](const qaArray_tag* array) {
        std::vector<SparseEntry> entries = matrix::getSparseEntries(array);
        std::erase_if(entries,
                      [](const SparseEntry& e) { return e.real == 0 && e.imaginary == 0; });
        return entries;
    };
    const auto members = [](const SparseEntry& e) {
        return std::tie(e.row, e.column, e.real, e.imaginary);
    };
    return std::ranges::equal(nonZeros(first), nonZeros(second), {}, members, members);
}

bool dataEqual(const qaArray_tag* first, const qaArray_tag* second) {
    if (qaIsSparse(first) && qaIsSparse(second)) return sparseEqual(first, second);
    if (!qaIsSparse(first) && !qaIsSparse(second)) return fullEqual(first, second);
    // Expanded, the sparse one takes no more room than the full one does already.
    return fullEqual(matrix::convert_to_full_if_needed(first).get(),
                     matrix::convert_to_full_if_needed(second).get());
}

}  // namespace

bool qaArraysEqual(const qaArray_tag* first, const qaArray_tag* second) {
    using Quorvane::String::getString;
    using Quorvane::String::isString;

    if (qaIsEmpty(first) && qaIsEmpty(second)) return true;
    if (!areAlike(first, second)) return false;
    if (qaIsCell(first)) return cellsEqual(first, second);
    if (qaIsStruct(first)) return structuresEqual(first, second);
    // Nothing stops a class of objects from being named "string".
    if (isString(first) != isString(second)) return false;
    if (isString(first)) return std::ranges::equal(getString(first), getString(second));
    if (matrix::holdsReferences(first)) return referencesEqual(first, second);
    return dataEqual(first, second);
}

}  // namespace graphics::datatype
