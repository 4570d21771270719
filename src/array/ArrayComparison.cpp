#include "array/ArrayComparison.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "vyhost/array/ClassDispatch.h"
#include "vyhost/array/References.h"
#include "vyhost/array/Sparse.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Struct.h"

#include "array/NestedWalk.h"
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

bool referencesEqual(const qaArray_tag* first, const qaArray_tag* second) {
    const auto identity = [](const qaArray_tag* array, std::size_t i) {
        const auto& referent = matrix::getReferent(array, i);
        return referent ? referent->identity() : nullptr;
    };
    for (std::size_t i = 0, count = qaGetNumberOfElements(first); i < count; ++i) {
        if (identity(first, i) != identity(second, i)) return false;
    }
    return true;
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

/// Two arrays compared side by side, or one field of two structures: `field` of the first and
/// `match`, the field of the same name, of the second.
struct Pair {
    const qaArray_tag* first;
    const qaArray_tag* second;
    int field = -1;
    int match = -1;
};

/// Whether the pair may still be equal: it is, unless its arrays hold others, which are then
/// compared in turn.
Step comparePair(const Pair& pair) {
    using Quorvane::String::getString;
    using Quorvane::String::isString;

    const auto [first, second, field, match] = pair;
    if (field >= 0) return match < 0 ? Step::stop : Step::descend;
    // Cells may be unset.
    if (!first || !second) return first == second ? Step::pass : Step::stop;
    const auto holds = [](bool equal) { return equal ? Step::pass : Step::stop; };

    if (qaIsEmpty(first) && qaIsEmpty(second)) return Step::pass;
    if (!areAlike(first, second)) return Step::stop;
    if (qaIsCell(first)) return Step::descend;
    if (qaIsStruct(first)) {
        return qaGetNumberOfFields(first) == qaGetNumberOfFields(second) ? Step::descend
                                                                         : Step::stop;
    }
    // Nothing stops a class of objects from being named "string".
    if (isString(first) != isString(second)) return Step::stop;
    if (isString(first)) return holds(std::ranges::equal(getString(first), getString(second)));
    if (matrix::holdsReferences(first)) return holds(referencesEqual(first, second));
    return holds(dataEqual(first, second));
}

/// The pairs of a cell's elements, of a structure's fields in the first's order, and of a
/// field's values.
std::optional<Pair> pairWithin(const Pair& pair, std::size_t position) {
    const auto [first, second, field, match] = pair;
    if (field >= 0) {
        if (position >= qaGetNumberOfElements(first)) return std::nullopt;
        return Pair{qaGetFieldByNumber(first, position, field),
                    qaGetFieldByNumber(second, position, match)};
    }
    if (qaIsCell(first)) {
        if (position >= qaGetNumberOfElements(first)) return std::nullopt;
        return Pair{qaGetCell(first, position), qaGetCell(second, position)};
    }
    if (position >= static_cast<std::size_t>(qaGetNumberOfFields(first))) return std::nullopt;
    const int next = static_cast<int>(position);
    return Pair{first, second, next, qaGetFieldNumber(second, qaGetFieldNameByNumber(first, next))};
}

}  // namespace

bool qaArraysEqual(const qaArray_tag* first, const qaArray_tag* second) {
    return walkNested(Pair{first, second}, comparePair, pairWithin);
}

}  // namespace graphics::datatype
